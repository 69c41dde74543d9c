#pragma once

#include "base/WeakRef.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <array>
#include <string_view>
#include <vector>

class IWindow;

/// The pieces that effects are made of. A missing file is reported to MissingContent and gives a part that shows
/// nothing, so that an effect keeps its timing without testing for it.
namespace EffectParts {

using Frames = std::vector<engine::Ref<engine::SpriteFrame>>;

/// Three variants of a spinning picture.
struct SpinSheet {
    const char* texture;
    const char* frameList;
    std::array<const char*, 3> frameFormats;
    int frameCount;
};

inline constexpr SpinSheet kSmallCoins{"sprite_frames/smallcoin.png",
                                       "sprite_frames/smallcoin.plist",
                                       {"smallcoins_a%04d.png", "smallcoins_b%04d.png", "smallcoins_c%04d.png"},
                                       7};
inline constexpr SpinSheet kSmallGems{"sprite_frames/smallgems.png",
                                      "sprite_frames/smallgems.plist",
                                      {"smallgems_a%04d.png", "smallgems_b%04d.png", "smallgems_c%04d.png"},
                                      1};

/// The numbered frames of a frame list; those that it lacks are left out.
Frames loadFrames(std::string_view frameList, std::string_view nameFormat, int count, int firstIndex = 0);
/// One of the sheet's variants, at random.
Frames randomSpin(const SpinSheet& sheet);
/// Shows the frames on `sprite` in turn, for ever.
void spin(engine::Sprite& sprite, Frames frames, float secondsPerFrame);
/// Turns `node` once in ten seconds, for ever.
void turnSlowly(engine::Node& node);

engine::Ref<engine::Sprite> picture(std::string_view file);
/// A picture that adds its light to what is behind it.
engine::Ref<engine::Sprite> glow(std::string_view file);
/// A particle system that emits for `duration` seconds.
engine::Ref<engine::ParticleSystem> emitter(std::string_view file, float duration = engine::ParticleSettings::kEndless);

}  // namespace EffectParts

/// Keeps a node on a window until it is cleared or destroyed. The window may die first.
class AttachedNode {
public:
    AttachedNode() = default;
    ~AttachedNode() { clear(); }
    AttachedNode(const AttachedNode&) = delete;
    AttachedNode& operator=(const AttachedNode&) = delete;

    /// Takes the place of the previous node. Without a window the node is only kept.
    void attach(IWindow* window, engine::Ref<engine::Node> node, uint32_t flags);
    void clear();

    engine::Node* get() const { return m_node.get(); }

private:
    WeakRef<IWindow> m_window;
    engine::Ref<engine::Node> m_node;
};
