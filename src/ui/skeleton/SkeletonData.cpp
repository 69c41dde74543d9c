/*
 * Works out how a bone looks between its key frames, turns such a pose into a matrix and looks
 * movements up by name.
 */
#include "ui/skeleton/SkeletonData.h"

#include "ui/action/TweenUtil.h"

#include <algorithm>
#include <cmath>

// The skews are the turns of the two axes: opposite values, (-a, a), give a plain rotation by a,
// and other pairs shear the picture.
engine::Affine BonePose::transform() const
{
    return {scale.x * std::cos(skew.y),
            scale.x * std::sin(skew.y),
            scale.y * std::sin(skew.x),
            scale.y * std::cos(skew.x),
            position.x,
            position.y};
}

BonePose AnimationData::BONE_DATA_tag::poseAt(float frame) const
{
    if (frames.empty())
        return {};
    // The search starts at the second key, so there is a key before `next` even for a frame ahead
    // of the first. With keys at 0, 5 and 5, frame 5 takes the last one, so the span below is
    // above zero from the first key on.
    const auto next = std::ranges::upper_bound(frames.begin() + 1, frames.end(), frame, {},
                                               [](const FRAME_DATA_tag& key) { return static_cast<float>(key.start); });
    const FRAME_DATA_tag& current = *(next - 1);
    BonePose pose = current.pose;
    if (next == frames.end() || next->pose.display != pose.display)
        return pose;

    const float t =
        TweenUtil::progress(frame - static_cast<float>(current.start), static_cast<float>(next->start - current.start));
    pose.position = TweenUtil::mix(pose.position, next->pose.position, t);
    pose.scale = TweenUtil::mix(pose.scale, next->pose.scale, t);
    pose.skew = TweenUtil::mix(pose.skew, next->pose.skew, t);
    pose.color = TweenUtil::mix(pose.color, next->pose.color, t);
    pose.colorOffset = TweenUtil::mix(pose.colorOffset, next->pose.colorOffset, t);
    return pose;
}

const AnimationData::MOVEMENT_DATA_tag* AnimationData::findMovement(std::string_view movement) const
{
    const auto found = std::ranges::find(movements, movement, &MOVEMENT_DATA_tag::name);
    return found == movements.end() ? nullptr : &*found;
}
