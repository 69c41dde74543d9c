#pragma once

#include "base/IEventDispatcher.h"
#include "ui/UiSystem.h"

#include <functional>
#include <utility>

/// Hands the result of an operation to whoever started it, in the next UI update and so never inside the call that
/// started it. A listener hears one result at most, and none once it has been destroyed.
template <class Event>
class DeferredResult : private IEventDispatcher {
public:
    struct Listener {
        WeakRef<IEventDispatcher> owner;
        std::function<void(const Event&)> call;
    };

    /// Replaces the listener that waits.
    template <class Target, class Owner>
    void await(Target* target, void (Owner::*callback)(const Event&))
    {
        m_waiting = {target, std::bind_front(callback, target)};
    }

    [[nodiscard]] Listener takeListener() { return std::exchange(m_waiting, {}); }

    void deliver(const Event& result) { deliver(takeListener(), result); }

    void deliver(Listener listener, const Event& result)
    {
        UiSystem::getInstance().scheduleUpdateOnce(0, static_cast<IEventDispatcher*>(this),
                                                   [this, listener, result, epoch = m_epoch] {
                                                       if (epoch == m_epoch && listener.owner)
                                                           listener.call(result);
                                                   });
    }

    /// Forgets the listener that waits, and the results that are on their way.
    void cancel()
    {
        m_waiting = {};
        ++m_epoch;
    }

private:
    Listener m_waiting;
    int m_epoch = 0;
};
