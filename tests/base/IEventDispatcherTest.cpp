/*
 * Checks the registration and dispatch of events, in particular what happens when handlers,
 * listeners or the dispatcher itself vanish while a dispatch runs. A handler is registered for an
 * id together with an owner, and is dropped with it. Handlers run in order of registration, and
 * the outcome shows in a sum or a string of calls.
 */
#include "base/IEventDispatcher.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct BellEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(RUNG);
    EVENT_ID(CRACKED);
    int times = 1;
};

struct Listener : IEventDispatcher {
    void onRung(BellEvent& event) { heard += event.times; }
    // Adds 100 against 1, so that the sum tells which handlers ran: 101 is one call of each.
    void onAnything() { heard += 100; }
    int heard = 0;
};

TEST(IEventDispatcher, CallsAMemberFunctionOnceHoweverOftenItWasRegistered)
{
    IEventDispatcher bell;
    Listener listener;
    bell.registerEvent(BellEvent::RUNG, &listener, &Listener::onRung);
    bell.registerEvent(BellEvent::RUNG, &listener, &Listener::onRung);
    bell.registerEvent(BellEvent::RUNG, &listener, &Listener::onAnything);

    BellEvent unheard(BellEvent::CRACKED);
    EXPECT_FALSE(bell.dispatchEvent(unheard));
    EXPECT_EQ(unheard.getEventDispatcher(), nullptr);
    EXPECT_TRUE(bell.dispatchEvent(BellEvent(BellEvent::RUNG)));
    EXPECT_EQ(listener.heard, 101);

    bell.unregisterEvent(BellEvent::RUNG, &listener, &Listener::onAnything);
    bell.dispatchEvent(BellEvent(BellEvent::RUNG));
    bell.dispatchEvent(IEvent(BellEvent::RUNG));  // The same id, but not the class that the handler takes.
    EXPECT_EQ(listener.heard, 102);
}

TEST(IEventDispatcher, RegistrationsEndWithEitherSide)
{
    IEventDispatcher bell;
    Listener survivor;
    {
        Listener listener;
        // Dies before `survivor`, which must then keep no link to it for its own destruction.
        IEventDispatcher otherBell;
        bell.registerEvent(BellEvent::RUNG, &listener, &Listener::onRung);
        bell.registerEvent(BellEvent::CRACKED, &listener, &Listener::onRung);
        bell.unregisterEvent(BellEvent::CRACKED, &listener);
        otherBell.registerEvent(BellEvent::RUNG, &survivor, &Listener::onRung);
    }
    EXPECT_FALSE(bell.dispatchEvent(BellEvent(BellEvent::RUNG)));
}

TEST(IEventDispatcher, ADispatchSkipsHandlersRemovedOrAddedDuringIt)
{
    IEventDispatcher bell;
    auto first = std::make_unique<Listener>();
    auto second = std::make_unique<Listener>();
    std::string calls;
    bell.registerEvent(BellEvent::RUNG, first.get(), [&] {
        // Destroys its own owner while it runs, and yet goes on to use its captures: the dispatch
        // has to keep the running handler alive.
        first.reset();
        second.reset();
        bell.registerEvent(BellEvent::RUNG, &bell, [&] { calls += "new "; });
        calls += "first ";
    });
    bell.registerEvent(BellEvent::RUNG, second.get(), [&] { calls += "second "; });
    bell.registerEvent(BellEvent::RUNG, &bell, [&](const BellEvent&) { calls += "third "; });

    bell.dispatchEvent(BellEvent(BellEvent::RUNG));
    bell.dispatchEvent(BellEvent(BellEvent::RUNG));
    // First round: "second" is gone and "new" is too late. Second round: "first" went with its
    // owner, and "new" runs last.
    EXPECT_EQ(calls, "first third third new ");
}

TEST(IEventDispatcher, AHandlerMayDestroyTheDispatcher)
{
    auto bell = std::make_unique<IEventDispatcher>();
    const WeakRef<IEventDispatcher> weak(bell.get());
    Listener listener;
    bell->registerEvent(BellEvent::RUNG, &listener, [&] { bell.reset(); });
    bell->registerEvent(BellEvent::RUNG, &listener, &Listener::onRung);

    // The result is true although the dispatcher is gone when the call returns; the handler after
    // the destroying one is skipped.
    EXPECT_TRUE(weak->dispatchEvent(BellEvent(BellEvent::RUNG)));
    EXPECT_FALSE(weak);
    EXPECT_EQ(listener.heard, 0);
}

TEST(IEventDispatcher, ScriptHandlersAreClearedApartFromTheOthers)
{
    static std::string calls;
    IEventDispatcher::setScriptRunner([](IEvent&, int32_t function) { calls += std::to_string(function); });
    IEventDispatcher bell;
    bell.registerEvent(BellEvent::RUNG, 7);
    bell.registerEvent(BellEvent::RUNG, &bell, [] { calls += "m"; });
    bell.registerEvent(BellEvent::RUNG, 7);
    bell.registerEvent(BellEvent::RUNG, 8);

    bell.dispatchEvent(BellEvent(BellEvent::RUNG));
    bell.clearAllLuaEvents();
    bell.dispatchEvent(BellEvent(BellEvent::RUNG));
    // The second 7 is ignored as a duplicate, and after the clearing only "m" is left to run.
    EXPECT_EQ(calls, "7m8m");
    // The runner is set for the whole class, so it is taken out again for later tests.
    IEventDispatcher::setScriptRunner(nullptr);
}

}  // namespace
