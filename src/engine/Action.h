#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;
class SpriteFrame;

/// A change of a node over time. Make one with the functions of `engine::actions` and give it to Node::run().
class Action {
public:
    struct Target {
        Node& node;
        const bool& stopped;  ///< Turns true when a callback stops the node's actions.
    };

    virtual ~Action() = default;

    /// Goes on by `dt` seconds. Once it has ended it returns the time that it did not need, and a further step starts
    /// it anew.
    virtual std::optional<float> step(const Target& target, float dt) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// All are linear in time and start from the state that the node has when their turn comes. A duration of 0 or less
/// reaches the end in the first step.
namespace actions {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
/// Along a cubic curve; the control points are positions, like the end.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float seconds, float scale);
/// Clockwise.
ActionPtr rotateBy(float seconds, float degrees);
/// From 0 to 255, whatever the opacity was.
ActionPtr fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, uint8_t opacity);
ActionPtr show();
ActionPtr hide();
ActionPtr delay(float seconds);
/// The callback may stop the node's actions, start others, or detach the node.
ActionPtr call(std::function<void()> callback);
ActionPtr call(std::function<void(Node&)> callback);
/// Shows the frames in turn on a Sprite; null ones are skipped over.
ActionPtr animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);

/// One after another, with no time lost between them.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest has ended.
ActionPtr parallel(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <class... More>
std::vector<ActionPtr> listOf(More... more)
{
    std::vector<ActionPtr> list;
    (list.push_back(std::move(more)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more)
{
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr parallel(ActionPtr first, More... more)
{
    return parallel(listOf(std::move(first), std::move(more)...));
}

}  // namespace actions
}  // namespace engine
