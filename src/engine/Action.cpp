/*
 * Builds node animations as a tree of actions that is driven by frame time. A leaf either plays a
 * progress up to 1 or calls a function, and the containers hand the same target and time down to
 * their children. The result of step() steers it all: nullopt means still busy, while a number is
 * unused time that the next action in line takes up within the same frame. An action that ends
 * puts its own state back, so that a repeating container can step the same object again.
 */
#include "engine/Action.h"

#include "engine/Sprite.h"
#include "engine/Timing.h"

#include <algorithm>

namespace engine::actions {
namespace {

/// Shows a progress from 0 to 1 on a node.
using Show = std::function<void(Node&, float)>;
/// Notes where the node starts from.
using Begin = std::function<Show(const Node&)>;

class Tween final : public Action {
public:
    // A negative duration would be counted as unused time: with -1, a step of 0.1 would hand back
    // 1.1 seconds.
    Tween(float seconds, Begin begin) : m_duration(std::max(0.f, seconds)), m_begin(std::move(begin)) {}

    std::optional<float> step(const Target& target, float dt) override
    {
        // An empty m_show marks a tween that has not started. The start state is read here and not
        // at construction, so a tween in a sequence sets out from where the step before it left
        // the node.
        if (!m_show) {
            m_show = m_begin(target.node);
            m_elapsed = 0;
        }
        m_elapsed += dt;
        // Summed frame times carry rounding errors; without the tolerance a tween could need one
        // more frame for a sliver of time. A duration of 0 does not get to the division below.
        if (m_elapsed < m_duration - kTimeTolerance) {
            m_show(target.node, m_elapsed / m_duration);
            return std::nullopt;
        }
        // Emptying m_show makes the next step start anew. The progress is exactly 1, so the end
        // state is reached however the frames fell.
        std::exchange(m_show, nullptr)(target.node, 1);
        // With a duration of 0.5, 0.48 elapsed and a step of 0.05, this returns 0.03. The
        // tolerance can end a tween slightly early, hence the lower bound.
        return std::max(0.f, m_elapsed - m_duration);
    }

private:
    float m_duration;
    float m_elapsed = 0;
    Begin m_begin;
    Show m_show;
};

class Call final : public Action {
public:
    explicit Call(std::function<void(Node&)> callback) : m_callback(std::move(callback)) {}

    std::optional<float> step(const Target& target, float dt) override
    {
        m_callback(target.node);
        return dt;
    }

private:
    std::function<void(Node&)> m_callback;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    std::optional<float> step(const Target& target, float dt) override
    {
        // m_current lasts between frames, so an unfinished step is taken up again. If a step needs
        // only 0.04 of a dt of 0.1, the following one gets 0.06 at once.
        for (; m_current < m_steps.size(); ++m_current) {
            const auto left = m_steps[m_current]->step(target, dt);
            if (!left || target.stopped)
                return std::nullopt;
            dt = *left;
        }
        m_current = 0;
        return dt;
    }

private:
    std::vector<ActionPtr> m_steps;
    size_t m_current = 0;
};

class Parallel final : public Action {
public:
    // m_ended takes its size from m_parts, so m_parts has to stay declared before it.
    explicit Parallel(std::vector<ActionPtr> parts) : m_parts(std::move(parts)), m_ended(m_parts.size()) {}

    std::optional<float> step(const Target& target, float dt) override
    {
        // Every part gets the full dt, and the one that runs longest leaves the least: leftovers
        // of 0.03 and 0.01 give 0.01. Without parts the whole dt is returned.
        float leastLeft = dt;
        for (size_t i = 0; i < m_parts.size() && !target.stopped; ++i) {
            // Stepping an ended part again would start it anew while the others are still running.
            if (m_ended[i])
                continue;
            const auto left = m_parts[i]->step(target, dt);
            m_ended[i] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (std::find(m_ended.begin(), m_ended.end(), false) != m_ended.end())
            return std::nullopt;
        // All flags are true here, so flipping clears them for the next pass.
        m_ended.flip();
        return leastLeft;
    }

private:
    std::vector<ActionPtr> m_parts;
    std::vector<bool> m_ended;
};

class Repeat final : public Action {
public:
    Repeat(ActionPtr action, int times) : m_action(std::move(action)), m_times(times) {}

    std::optional<float> step(const Target& target, float dt) override
    {
        // m_done counts finished passes and is kept between frames. When m_times is 0 or less the
        // action is not stepped and dt goes back whole.
        for (; m_done < m_times; ++m_done) {
            const auto left = m_action->step(target, dt);
            if (!left || target.stopped)
                return std::nullopt;
            dt = *left;
        }
        m_done = 0;
        return dt;
    }

private:
    ActionPtr m_action;
    int m_times;
    int m_done = 0;
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr action) : m_action(std::move(action)) {}

    // Never reports an end, so a step placed after it in a sequence is not reached. With a dt of
    // 0.1 and an action of 0.04 seconds, the passes leave 0.06 and 0.02, and the third is still
    // running when the frame is over.
    std::optional<float> step(const Target& target, float dt) override
    {
        // A pass that takes no time is made once a frame.
        for (auto left = m_action->step(target, dt); left && *left < dt && !target.stopped;) {
            dt = *left;
            left = m_action->step(target, dt);
        }
        return std::nullopt;
    }

private:
    ActionPtr m_action;
};

ActionPtr tween(float seconds, Begin begin)
{
    return std::make_unique<Tween>(seconds, std::move(begin));
}

/// A tween that does not depend on where the node starts from.
ActionPtr fixedTween(float seconds, Show show)
{
    // Each start gets a copy of `show`, so the captured one is still there for a repeated run.
    return tween(seconds, [show = std::move(show)](const Node&) { return show; });
}

template <class T>
T mix(T from, T to, float progress)
{
    // This form gives exactly `to` at progress 1, which from + (to - from) * progress may miss by
    // rounding.
    return from * (1 - progress) + to * progress;
}

Show showPosition(Vec2 from, Vec2 to)
{
    return [=](Node& node, float t) { node.setPosition(mix(from, to, t)); };
}

Show showOpacity(float from, float to)
{
    // Rounds, since a bare cast would cut off the fraction: halfway from 0 to 255 is 127.5 and
    // becomes 128.
    return [=](Node& node, float t) { node.setOpacity(static_cast<uint8_t>(std::lround(mix(from, to, t)))); };
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position)
{
    return tween(seconds, [=](const Node& start) { return showPosition(start.position(), position); });
}

ActionPtr moveBy(float seconds, Vec2 offset)
{
    // The goal is worked out anew at each start, so repeated moves add up: three passes of 10 from
    // x = 0 end at x = 30.
    return tween(seconds, [=](const Node& start) { return showPosition(start.position(), start.position() + offset); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return tween(seconds, [=](const Node& start) {
        // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
        return [=, from = start.position()](Node& node, float t) {
            const float u = 1 - t;
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

ActionPtr scaleTo(float seconds, float scale)
{
    return tween(seconds, [to = Vec2{scale, scale}](const Node& start) {
        return [to, from = start.scale()](Node& node, float t) { node.setScale(mix(from, to, t)); };
    });
}

ActionPtr rotateBy(float seconds, float degrees)
{
    return tween(seconds, [=](const Node& start) {
        // Computed from the starting angle and not added frame by frame, so rounding errors do not
        // pile up within a pass.
        return [=, from = start.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

ActionPtr fadeIn(float seconds)
{
    return fixedTween(seconds, showOpacity(0, 255));
}

ActionPtr fadeOut(float seconds)
{
    return fixedTween(seconds, showOpacity(255, 0));
}

ActionPtr fadeTo(float seconds, uint8_t opacity)
{
    return tween(seconds, [=](const Node& start) { return showOpacity(start.opacity(), opacity); });
}

ActionPtr show()
{
    // The Node& parameter of the lambda is what selects the right overload of call().
    return call([](Node& node) { node.setVisible(true); });
}

ActionPtr hide()
{
    return call([](Node& node) { node.setVisible(false); });
}

ActionPtr delay(float seconds)
{
    return fixedTween(seconds, [](Node&, float) {});
}

ActionPtr call(std::function<void()> callback)
{
    return call([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr call(std::function<void(Node&)> callback)
{
    return std::make_unique<Call>(std::move(callback));
}

ActionPtr animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame)
{
    // Done before counting, so a null frame takes up no time either: three entries with one null
    // last two frame times.
    std::erase(frames, nullptr);
    const auto count = static_cast<float>(frames.size());
    return fixedTween(count * secondsPerFrame, [frames = std::move(frames), count](Node& node, float t) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // At t = 1 the index equals the count and has to be held at the last frame. The emptiness
        // test comes first because size() - 1 would wrap around. On a node that is no Sprite the
        // time passes without effect.
        if (sprite && !frames.empty())
            sprite->setFrame(frames[std::min(static_cast<size_t>(t * count), frames.size() - 1)]);
    });
}

ActionPtr sequence(std::vector<ActionPtr> steps)
{
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr parallel(std::vector<ActionPtr> parts)
{
    return std::make_unique<Parallel>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times)
{
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action)
{
    return std::make_unique<Forever>(std::move(action));
}

}  // namespace engine::actions
