#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

#include <optional>
#include <string_view>

namespace engine {

/// Each particle draws `value` plus or minus up to `variance`.
template <class T>
struct Varying {
    T value{};
    T variance{};
};

/// The contents of a particle file; docs/content.md gives the meaning of each item.
struct ParticleSettings {
    static constexpr float kEndless = -1;

    /// Nothing, with one log line, when the file or its image is missing or malformed.
    [[nodiscard]] static std::optional<ParticleSettings> load(std::string_view path);

    Ref<Texture> texture;
    size_t maxParticles = 0;
    float rate = 0;
    float duration = kEndless;
    Blend blend = Blend::Premultiplied;
    Vec2 gravity;
    Vec2 spawnBox;
    Varying<float> life;
    Varying<float> angle;
    Varying<float> speed;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;
    Varying<float> startSize;
    Varying<float> startSpin;
    Varying<Color> startColor{kWhite, kTransparent};
    /// An absent end keeps what the particle started with.
    std::optional<Varying<float>> endSize;
    std::optional<Varying<float>> endSpin;
    std::optional<Varying<Color>> endColor;
};

}  // namespace engine
