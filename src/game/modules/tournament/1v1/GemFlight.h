#pragma once

#include "base/IEventDispatcher.h"
#include "base/WeakRef.h"

#include <functional>

class IWindow;

/// A member that flies gems between two windows, without touching the player's money, and reports their arrival
/// until it is cancelled or dies.
class GemFlight : public IEventDispatcher {
public:
    /// `onGem` gets each gem's share; the shares may add up to a little more than `amount`.
    void start(
        const IWindow& from, const IWindow& to, int32_t amount, std::function<void(int32_t)> onGem,
        std::function<void()> onEnd = [] {});
    void cancel();

private:
    WeakRef<IEventDispatcher> m_effect;
};
