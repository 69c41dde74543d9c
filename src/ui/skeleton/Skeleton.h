#pragma once

#include "engine/Sprite.h"
#include "engine/SpriteBatch.h"
#include "ui/skeleton/SkeletonData.h"

#include <functional>

/// Plays the movements of one clip, with a sprite for each bone. Its owner calls update().
class Skeleton final : public engine::SpriteBatch {
public:
    static constexpr float FRAME_DURATION = 1.f / 60;
    static constexpr std::string_view EVENT_START = "EVENT_START";
    static constexpr std::string_view EVENT_STOPPED = "EVENT_STOPPED";
    static constexpr std::string_view EVENT_LOOP_COMPLETE = "EVENT_LOOP_COMPLETE";
    static constexpr std::string_view PLAY = "play";

    ~Skeleton() override;

    /// Loads the ".xml", ".plist" and ".png" that share the base name of `path`, which also names the armature and
    /// the animation. Call it once.
    [[nodiscard]] bool initialize(const std::string& path);
    /// The callback receives the three EVENT names. It may play, stop or drop the skeleton.
    void setupCallback(std::function<void(std::string_view)> callback) { m_callback = std::move(callback); }

    /// The movement that is playing goes on undisturbed; an unknown one leaves nothing on show. With `loops` below 1
    /// the movement plays once and then holds its last frame without stopping.
    void play(std::string_view movement, int loops);
    /// By its place in the file; the movement "play" when there is no such place.
    void play(int movementIndex, int loops);
    void stop();
    /// These show a still and raise no event.
    void gotoAndStop(float seconds, std::string_view movement);
    void gotoFrame(int frame);
    /// Stops silently and shows nothing.
    void reset();
    /// Whether a movement plays; unlike Node::isRunning it says nothing about the scene.
    bool isPlaying() const { return m_playing; }

    /// Both are added to the colour offsets of the key frames.
    void setColorOffset(const engine::Color& offset);
    const engine::Color& getColorOffset() const { return m_colorOffset; }
    void setExtraColorOffset(const engine::Color& offset);
    const engine::Color& getExtraColorOffset() const { return m_extraColorOffset; }

    void update(float dt) override;

private:
    /// The sprite of one track of the current movement.
    struct BONE_tag {
        const AnimationData::BONE_DATA_tag* track = nullptr;
        engine::Ref<engine::Sprite> sprite;
        const TextureData* display = nullptr;
    };

    void internalPlay(std::string_view name, int loops);
    void buildBones();
    void showTime(float seconds);
    void showPose(BONE_tag& bone, const BonePose& pose) const;
    void report(std::string_view event);

    /// How many skeletons use each frame list. It outlives the singletons that hold clips.
    static inline auto& m_mTexRef = *new std::map<std::string, int>;

    std::string m_frameList;
    const AnimationData* m_animation = nullptr;
    const AnimationData::MOVEMENT_DATA_tag* m_movement = nullptr;
    std::vector<BONE_tag> m_bones;
    std::function<void(std::string_view)> m_callback;
    engine::Color m_colorOffset = engine::kTransparent;
    engine::Color m_extraColorOffset = engine::kTransparent;
    float m_time = 0;
    int m_loopsLeft = 1;
    bool m_playing = false;
    bool m_posed = false;
};
