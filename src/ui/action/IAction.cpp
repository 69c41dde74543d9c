/*
 * Drives the life of an action: start, updates, then stop or abort, each change announced by an
 * event. The state changes before the event, and nothing here touches the action after it, since a
 * listener may destroy it.
 */
#include "ui/action/IAction.h"

#include "ui/IWindow.h"

#include <utility>

IAction::IAction(IWindow* target, uint32_t id) : m_target(target), m_id(id) {}

bool IAction::setRunning(bool running)
{
    return std::exchange(m_running, running) != running;
}

bool IAction::setActionFlag(uint32_t bits, bool on)
{
    const uint32_t flags = on ? m_flags | bits : m_flags & ~bits;
    // Tells whether a bit really changed: clearing 4 in 5 leaves 1 and gives true, a second time
    // false.
    return std::exchange(m_flags, flags) != flags;
}

void IAction::setupTweenAndEase(TweenUtil::TWEEN_TYPE tween, TweenUtil::EASE_TYPE ease)
{
    m_tween = tween;
    m_ease = ease;
}

void IAction::start()
{
    if (!m_running)
        restart();
}

void IAction::restart()
{
    m_running = true;
    reset();
    dispatchEvent(makeEvent(ActionEvent::ACTION_STARTED));
}

void IAction::stop()
{
    // A second stop is silent, while abort raises its event even when the action is not running.
    if (setRunning(false))
        dispatchEvent(makeEvent(ActionEvent::ACTION_STOPPED));
}

void IAction::abort()
{
    internalAbort();
    m_running = false;
    dispatchEvent(makeEvent(ActionEvent::ACTION_ABORTED));
}

void IAction::systemUpdate(float dt)
{
    if (!m_running)
        return;
    if (m_owner.isGone())
        abort();
    else
        update(dt);
}

bool IAction::goesOn(const WeakRef<IAction>& action)
{
    // An action goes on only while all groups around it do; an empty reference skips the loop and
    // gives false.
    for (const IAction* link = action.get(); link; link = link->m_group.get()) {
        if (!link->m_running || link->m_owner.isGone())
            return false;
    }
    return static_cast<bool>(action);
}

ActionEvent IAction::makeEvent(std::string_view id) const
{
    ActionEvent event(id);
    event.actId = m_id;
    event.target = getTargetWindow();
    return event;
}
