/*
 * Actions that call functions, wait or let time pass. The script constructors wrap scriptFunction
 * in a lambda without an owner and delegate to the general constructor. A called function may
 * destroy the action, so an update that has more to do afterwards holds a weak reference to it.
 */
#include "ui/action/ControlActions.h"

#include "base/IUiInterface.h"
#include "ui/IWindow.h"

#include <utility>

ActionLerp::ActionLerp(IEventDispatcher* owner, Callback<void(float)> receiver, float from, float to, float duration,
                       uint32_t id)
    : TimedAction(dynamic_cast<IWindow*>(owner), duration, id),
      m_receiverOwner(owner),
      m_receiver(std::move(receiver)),
      m_from(from),
      m_to(to)
{}

ActionLerp::ActionLerp(int32_t scriptFunction, float from, float to, float duration, uint32_t id)
    : ActionLerp(
          nullptr, [=](float value) { IUiInterface::getInstance().executeScriptFunc1F(scriptFunction, value); }, from,
          to, duration, id)
{}

void ActionLerp::step(float t)
{
    m_receiver(m_receiverOwner, TweenUtil::mix(m_from, m_to, t));
}

void ActionDelay::update(float dt)
{
    m_elapsed += dt;
    // The test is strict: 0.5 seconds in steps of 0.25 end at the third update, where 0.75 has
    // passed and 0.25 is left for a sequence to hand on.
    if (m_elapsed > m_duration) {
        setConsumeLeftTime(m_elapsed - m_duration);
        stop();
    }
}

ActionCallback::ActionCallback(IEventDispatcher* listener, Callback<void(ActionEvent&)> handler, uint32_t id,
                               uint32_t userValue, void* userData)
    : IAction(nullptr, id), m_userValue(userValue), m_userData(userData)
{
    registerEvent(
        ActionEvent::ACTION_CALLBACK, this,
        [owner = Owner(listener), handler = std::move(handler)](ActionEvent& event) { handler(owner, event); });
}

ActionCallback::ActionCallback(int32_t scriptFunction, uint32_t id)
    : ActionCallback(nullptr, [=] { IUiInterface::getInstance().executeScriptFunc(scriptFunction); }, id)
{}

void ActionCallback::update(float dt)
{
    // No time is used, so all of dt is left for the next step.
    setConsumeLeftTime(dt);
    ActionEvent event = makeEvent(ActionEvent::ACTION_CALLBACK);
    event.userValue = m_userValue;
    event.userData = m_userData;
    const WeakRef<IAction> self(this);
    dispatchEvent(event);
    // If the handler has already aborted the action, stop raises no second event.
    if (self)
        stop();
}

ActionHangOn::ActionHangOn(IEventDispatcher* owner, Callback<bool()> predicate, uint32_t id)
    : IAction(nullptr, id), m_predicateOwner(owner), m_predicate(std::move(predicate))
{}

ActionHangOn::ActionHangOn(int32_t scriptFunction, uint32_t id)
    : ActionHangOn(nullptr, [=] { return IUiInterface::getInstance().executeScriptFunc(scriptFunction) != 0; }, id)
{}

void ActionHangOn::update(float)
{
    const WeakRef<IAction> self(this);
    // Tested apart, because the predicate of a lost owner gives false and the wait would never
    // end.
    if (m_predicateOwner.isGone())
        abort();
    else if (m_predicate(m_predicateOwner) && self)
        stop();
}

ActionWaitingEvent::ActionWaitingEvent(IEventDispatcher* source, std::string_view eventId, uint32_t id)
    : IAction(nullptr, id), m_source(source), m_eventId(eventId)
{}

void ActionWaitingEvent::reset()
{
    // Cleared on each start, so that a loop waits for a new event every time.
    m_heard = false;
    if (m_source)
        m_source->registerEvent(m_eventId, this, &ActionWaitingEvent::onEvent);
}

void ActionWaitingEvent::update(float)
{
    if (m_heard)
        stop();
}

void ActionWaitingEvent::onEvent()
{
    m_heard = true;
    // One event is enough; the next start registers again.
    m_source->unregisterEvent(this);
}
