/*
 * Plays movements of a bone animation by giving each track of the current movement a sprite and
 * posing it for the current time. Choosing a movement builds the sprites, and after that both
 * `update` and the jumps to a time go through `showTime`, which poses every bone. Whenever
 * `m_playing` is set there is a movement, and `update` relies on that. Start, loop and stop are
 * reported through one callback.
 */
#include "ui/skeleton/Skeleton.h"

#include "base/StringUtil.h"
#include "engine/SpriteFrameCache.h"
#include "ui/skeleton/SkeletonLibrary.h"

#include <algorithm>
#include <utility>

Skeleton::~Skeleton()
{
    // The name is empty if the frame list was never added, and then there is no count to give
    // back. The last user removes the list from the cache.
    if (!m_frameList.empty() && --m_mTexRef[m_frameList] == 0) {
        m_mTexRef.erase(m_frameList);
        engine::SpriteFrameCache::getInstance().removeList(m_frameList);
    }
}

bool Skeleton::initialize(const std::string& path)
{
    constexpr size_t kUsualBones = 29;
    const std::string stem = StringUtil::removeFileExt(path);
    const std::string name = StringUtil::getFileNameWithoutExt(path);
    if (!engine::SpriteFrameCache::getInstance().addList(stem + ".plist", stem + ".png"))
        return false;
    // Noted as soon as the list is in the cache, so that the destructor gives it back even when a
    // later step fails.
    m_frameList = stem + ".plist";
    ++m_mTexRef[m_frameList];

    SkeletonLibrary& library = SkeletonLibrary::getInstance();
    if (!loadTexture(stem + ".png", kUsualBones) || !library.parseAnimationFile(stem + ".xml"))
        return false;
    // The animation and the skeleton must both be stored under the file's own name.
    m_animation = library.findAnimationData(name);
    return m_animation && library.findSkeletonData(name);
}

void Skeleton::play(std::string_view movement, int loops)
{
    internalPlay(movement, loops);
    // Changing the movement during play reports no second start, and a movement that is not found
    // reports none at all.
    if (m_movement && !std::exchange(m_playing, true))
        report(EVENT_START);
}

void Skeleton::play(int movementIndex, int loops)
{
    // A negative index becomes a huge unsigned number, fails the range test and falls back to
    // `PLAY`.
    const auto index = static_cast<size_t>(movementIndex);
    play(m_animation && index < m_animation->movements.size() ? m_animation->movements[index].name : PLAY, loops);
}

void Skeleton::stop()
{
    if (std::exchange(m_playing, false))
        report(EVENT_STOPPED);
}

void Skeleton::gotoAndStop(float seconds, std::string_view movement)
{
    // This may return early when the movement is already playing; the time is set below in either
    // case, and no stop is reported.
    internalPlay(movement, 1);
    showTime(seconds);
    m_playing = false;
}

void Skeleton::gotoFrame(int frame)
{
    // A hair past the frame, so that rounding cannot land on the key before it.
    constexpr float kNudge = 1e-3f;
    // Stays in the current movement, or takes the first when none has been chosen.
    if (m_animation && !m_animation->movements.empty())
        gotoAndStop((static_cast<float>(frame) + kNudge) * FRAME_DURATION,
                    (m_movement ? *m_movement : m_animation->movements.front()).name);
}

void Skeleton::reset()
{
    m_playing = false;
    m_movement = nullptr;
    buildBones();
}

void Skeleton::setColorOffset(const engine::Color& offset)
{
    m_colorOffset = offset;
    // Before the first pose the sprites are hidden, and posing them here would make them appear
    // too early.
    if (m_posed)
        showTime(m_time);
}

void Skeleton::setExtraColorOffset(const engine::Color& offset)
{
    m_extraColorOffset = offset;
    if (m_posed)
        showTime(m_time);
}

void Skeleton::update(float dt)
{
    if (!m_playing)
        return;
    const float duration = static_cast<float>(m_movement->duration) * FRAME_DURATION;
    const bool ranOver = m_time + dt > duration;
    // Held at the end, so a long step still shows the last pose.
    showTime(std::min(m_time + dt, duration));
    // With 0 loops the last pose stays and the movement still counts as playing. With 2, the first
    // overrun restarts from 0 and reports a loop, and the second stops.
    if (!ranOver || m_loopsLeft < 1)
        return;
    if (--m_loopsLeft == 0) {
        stop();
    } else {
        m_time = 0;
        report(EVENT_LOOP_COMPLETE);
    }
}

void Skeleton::internalPlay(std::string_view name, int loops)
{
    const auto* movement = m_animation ? m_animation->findMovement(name) : nullptr;
    // Asking again for the movement that is playing changes nothing, its remaining loops included.
    if (m_playing && movement == m_movement)
        return;
    if (std::exchange(m_movement, movement) != movement)
        buildBones();
    m_time = 0;
    m_loopsLeft = loops;
    m_playing = m_playing && movement;
}

void Skeleton::buildBones()
{
    removeAllChildren();
    m_bones.clear();
    m_posed = false;
    if (!m_movement)
        return;
    for (const auto& [name, track] : m_movement->tracks) {
        m_bones.push_back({&track, engine::makeRef<engine::Sprite>()});
        m_bones.back().sprite->setVisible(false);
        addChild(m_bones.back().sprite);
    }
}

void Skeleton::showTime(float seconds)
{
    m_time = seconds;
    m_posed = true;
    for (BONE_tag& bone : m_bones)
        showPose(bone, bone.track->poseAt(seconds / FRAME_DURATION));
}

void Skeleton::showPose(BONE_tag& bone, const BonePose& pose) const
{
    engine::Sprite& sprite = *bone.sprite;
    sprite.setVisible(pose.display != nullptr);
    if (!pose.display)
        return;
    // The frame is looked up by name only when the display changes, not for every pose.
    if (std::exchange(bone.display, pose.display) != pose.display) {
        sprite.setFrame(engine::SpriteFrameCache::getInstance().find(pose.display->name + ".png"));
        sprite.setAnchor(pose.display->anchor);
    }
    if (sprite.zOrder() != pose.z)
        sprite.setZOrder(pose.z);
    sprite.setExtraTransform(pose.transform());
    // Clamped first, because converting a float outside the range of the integer is undefined; 0.5
    // gives 127.
    sprite.setOpacity(static_cast<uint8_t>(std::clamp(pose.color.a, 0.f, 1.f) * 255));
    sprite.setColor({pose.color.r, pose.color.g, pose.color.b, 1});
    // The key's own offset adds no alpha; the other two offsets are added whole.
    const engine::Color keyOffset{pose.colorOffset.r, pose.colorOffset.g, pose.colorOffset.b, 0};
    sprite.setColorOffset(keyOffset + m_colorOffset + m_extraColorOffset);
}

void Skeleton::report(std::string_view event)
{
    // The callback may let go of the last other reference, so the skeleton is kept until it
    // returns. It may end right after that, so callers touch no member once they have reported.
    const engine::Ref self(this);
    // Called through a copy, so that the callback may replace `m_callback` while it runs.
    if (const auto callback = m_callback)
        callback(event);
}
