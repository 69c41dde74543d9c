/*
 * Implements a tree of nodes that are drawn by z order and do timed work while they run. enter()
 * and exit() pass the running state down the tree, and workChanged() turns it, together with the
 * actions, timers and updating flag, into being listed with the Scheduler or not. tick() then
 * steps actions, update() and timers, in that order. Callbacks may change the tree at nearly every
 * step, so methods hold a reference to the node and often loop over copies of the child list.
 */
#include "engine/Node.h"

#include "base/LiveCount.h"
#include "engine/Graphics.h"
#include "engine/Scheduler.h"
#include "engine/Timing.h"

#include <algorithm>

namespace engine {

// Held by pointer, so it stays in place when an action's step adds another and the vector grows.
struct Node::RunningAction {
    ActionPtr action;
    bool stopped = false;
};

Node::Node()
{
    ++liveCount<Node>;
}

Node::~Node()
{
    --liveCount<Node>;
    removeAllChildren();
    if (m_scheduled)
        Scheduler::getInstance().remove(*this);
}

Affine Node::toParent() const
{
    const float cosine = std::cos(toRadians(m_rotation));
    const float sine = std::sin(toRadians(m_rotation));
    // The sines have the opposite signs to those in MatrixStack::rotate(), so a positive rotation
    // turns clockwise. The origin is chosen so that the anchor lands on the position: unrotated
    // and unscaled, a 40 by 20 node anchored at its middle and placed at (100, 50) starts at (80,
    // 40).
    Affine own{cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y, 0, 0};
    const Vec2 origin = m_position - own.apply({m_anchor.x * m_size.width, m_anchor.y * m_size.height});
    own.tx = origin.x;
    own.ty = origin.y;
    return own.then(m_extraTransform);
}

Affine Node::toRoot() const
{
    return m_parent ? toParent().then(m_parent->toRoot()) : toParent();
}

void Node::setZOrder(int zOrder)
{
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    // The parent's list may hold the last reference, so this one keeps the node alive while it is
    // out of the list.
    Ref<Node> self(this);
    std::erase(m_parent->m_children, self);
    m_parent->insertChild(std::move(self));
}

void Node::addChild(Ref<Node> child, int zOrder)
{
    if (!child || child->m_parent == this)
        return;
    // Work is kept, so a child that changes parents takes its actions and timers along.
    child->removeFromParent(true);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    insertChild(child);
    if (m_running)
        child->enter();
}

void Node::removeChild(Node* child, bool keepWork)
{
    if (!child || child->m_parent != this)
        return;
    // Keeps the child alive through exit() and cancelWork() once the list has let go of it.
    const Ref<Node> held(child);
    std::erase(m_children, held);
    child->m_parent = nullptr;
    child->exit();
    if (!keepWork)
        child->cancelWork();
}

void Node::removeFromParent(bool keepWork)
{
    if (m_parent)
        m_parent->removeChild(this, keepWork);
}

void Node::removeAllChildren()
{
    // Looks at the list afresh each time, since a child's onExit() may change it.
    while (!m_children.empty())
        removeChild(m_children.back().get());
}

void Node::enter()
{
    const Ref self(this);
    if (!std::exchange(m_running, true)) {
        workChanged();
        onEnter();
    }
    // A child added in onEnter() has entered already; the exchange above keeps its onEnter() from
    // running twice. The test skips children that an earlier callback has moved away, and all the
    // rest once this node has stopped.
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (m_running && child->m_parent == this)
            child->enter();
    }
}

void Node::exit()
{
    const Ref self(this);
    const bool wasRunning = std::exchange(m_running, false);
    workChanged();
    // Children leave before this node's own onExit(), the reverse of enter().
    for (const Ref<Node>& child : std::vector(m_children))
        child->exit();
    if (wasRunning)
        onExit();
}

void Node::cancelWork()
{
    const Ref self(this);
    stopActions();
    cancelTimers();
    setUpdating(false);
    for (const Ref<Node>& child : std::vector(m_children))
        child->cancelWork();
}

void Node::run(ActionPtr action)
{
    if (!action)
        return;
    m_actions.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action)}));
    workChanged();
}

void Node::stopActions()
{
    // An action that is in mid-step must outlive this call; stepActions() drops it.
    if (m_steppingActions) {
        for (const auto& running : m_actions)
            running->stopped = true;
        return;
    }
    // The list is emptied first, so anything set off by destroying the actions finds none left.
    const auto dropped = std::exchange(m_actions, {});
    workChanged();
}

bool Node::hasActions() const
{
    return std::ranges::any_of(m_actions, [](const auto& running) { return !running->stopped; });
}

void Node::stepActions(float dt)
{
    if (m_steppingActions || m_actions.empty())
        return;
    const Ref self(this);
    m_steppingActions = true;
    // The count is fixed beforehand, so an action added during a step waits for the next one.
    // Nothing is erased until the loop is over, which keeps the indices valid.
    for (size_t i = 0, count = m_actions.size(); i < count; ++i) {
        RunningAction& running = *m_actions[i];
        if (!running.stopped && running.action->step({*this, running.stopped}, dt))
            running.stopped = true;
    }
    m_steppingActions = false;
    std::erase_if(m_actions, [](const auto& running) { return running->stopped; });
    workChanged();
}

void Node::callAfter(float seconds, std::function<void()> callback)
{
    // The frame is noted so that stepTimers() does not charge a new timer for time that passed
    // before it existed.
    m_timers.push_back({seconds, Scheduler::getInstance().frame(), std::move(callback)});
    workChanged();
}

void Node::cancelTimers()
{
    const auto dropped = std::exchange(m_timers, {});
    workChanged();
}

void Node::setUpdating(bool updating)
{
    m_updating = updating;
    workChanged();
}

void Node::update(float) {}

void Node::draw() {}

void Node::visit()
{
    if (!m_visible)
        return;
    const Ref self(this);
    MatrixStack& modelView = Graphics::getInstance().modelView();
    const MatrixStack::Scope scope(modelView);
    modelView.multiply(toParent());
    drawTree();
}

void Node::drawTree()
{
    // Children are sorted by z order, so one index serves both loops: with orders -1, 0 and 2, the
    // node draws itself after the first child.
    size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->visit();
    draw();
    for (; next < m_children.size(); ++next)
        m_children[next]->visit();
}

void Node::insertChild(Ref<Node> child)
{
    // upper_bound places a child behind its equals, so among siblings of one z order the latest is
    // drawn on top.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(place, std::move(child));
}

void Node::tick(float dt)
{
    const Ref self(this);
    stepActions(dt);
    // An action may have taken the node out of the tree, so m_running is tested again before each
    // kind of work.
    if (m_running && m_updating)
        update(dt);
    if (m_running && !m_timers.empty())
        stepTimers(dt);
}

void Node::stepTimers(float dt)
{
    const uint64_t frame = Scheduler::getInstance().frame();
    const auto timeLeft = [frame](const Timer& timer) {
        // Infinity keeps a timer made in this frame from being due, even one of 0 seconds.
        return timer.frameOfBirth == frame ? INFINITY : timer.remaining;
    };
    for (Timer& timer : m_timers) {
        if (timer.frameOfBirth != frame)
            timer.remaining -= dt;
    }

    // Each callback may add and cancel timers, so the next one that is due is looked for afresh.
    while (m_running && !m_timers.empty()) {
        const auto earliest = std::ranges::min_element(m_timers, {}, timeLeft);
        if (timeLeft(*earliest) > kTimeTolerance)
            break;
        // Taken out of the list before it is called, because the callback may change the list.
        // Overdue timers run in the order they fell due: at -0.1 and -0.15 the second goes first.
        const auto callback = std::move(earliest->callback);
        m_timers.erase(earliest);
        callback();
    }
    workChanged();
}

void Node::workChanged()
{
    // Only a running node with timers holds a reference to itself, so it outlives its other owners
    // until the timers are done or it exits.
    const bool waiting = m_running && !m_timers.empty();
    const bool busy = waiting || (m_running && (m_updating || !m_actions.empty()));
    if (std::exchange(m_scheduled, busy) != busy) {
        if (busy)
            Scheduler::getInstance().add(*this);
        else
            Scheduler::getInstance().remove(*this);
    }
    // This may drop the last reference, so it comes last.
    m_selfWhileWaiting = waiting ? this : nullptr;
}

}  // namespace engine
