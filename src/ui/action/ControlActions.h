#pragma once

#include "ui/action/TimedAction.h"

#include <string>

/// Hands a changing number to a function in every update, for as long as its owner exists.
class ActionLerp final : public TimedAction {
public:
    /// An owner that is a window is also the target. A lambda may come with no owner.
    ActionLerp(IEventDispatcher* owner, Callback<void(float)> receiver, float from, float to, float duration,
               uint32_t id = 0);
    ActionLerp(int32_t scriptFunction, float from, float to, float duration, uint32_t id = 0);

private:
    void step(float t) override;
    bool landsExactly() const override { return true; }

    Owner m_receiverOwner;
    Callback<void(float)> m_receiver;
    float m_from;
    float m_to;
};

/// Ends at the first update after which more than its duration has passed.
class ActionDelay final : public IAction {
public:
    explicit ActionDelay(float duration, uint32_t id = 0) : IAction(nullptr, id), m_duration(duration) {}

private:
    void reset() override { m_elapsed = 0; }
    void update(float dt) override;

    float m_duration;
    float m_elapsed = 0;
};

/// Raises ACTION_CALLBACK at its first update and takes no time.
class ActionCallback final : public IAction {
public:
    /// The handler is called only while the listener exists. A lambda may come with no listener.
    ActionCallback(IEventDispatcher* listener, Callback<void(ActionEvent&)> handler, uint32_t id = 0,
                   uint32_t userValue = 0, void* userData = nullptr);
    explicit ActionCallback(int32_t scriptFunction, uint32_t id = 0);

private:
    void reset() override {}
    void update(float dt) override;

    uint32_t m_userValue;
    void* m_userData;
};

/// Asks a predicate in every update and ends when it holds. It is aborted when the predicate's owner has died.
class ActionHangOn final : public IAction {
public:
    ActionHangOn(IEventDispatcher* owner, Callback<bool()> predicate, uint32_t id = 0);
    explicit ActionHangOn(int32_t scriptFunction, uint32_t id = 0);

private:
    void reset() override {}
    void update(float dt) override;

    Owner m_predicateOwner;
    Callback<bool()> m_predicate;
};

/// Ends in the update after `source` has raised an event.
class ActionWaitingEvent final : public IAction {
public:
    ActionWaitingEvent(IEventDispatcher* source, std::string_view eventId, uint32_t id = 0);

private:
    void reset() override;
    void update(float dt) override;
    void onEvent();

    WeakRef<IEventDispatcher> m_source;
    std::string m_eventId;
    bool m_heard = false;
};
