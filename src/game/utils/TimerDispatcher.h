#pragma once

#include "base/IEventDispatcher.h"

#include <cstdint>
#include <functional>
#include <map>

/// Repeating timers that run on the frames' time. A timer fires at most once a frame and never makes up for being
/// late. Its function may schedule and unschedule any timer, its own included. Main thread only.
class TimerDispatcher : public IEventDispatcher {
public:
    /// The repeat count of a timer that is meant to outlast the game.
    static constexpr int32_t kForever = 100000;

    struct TIMER_INFO {
        int32_t id = 0;
        float interval = 0;  ///< Seconds.
        int32_t repeatCount = 0;
        int32_t firedCount = 0;  ///< The firing under way included.
        void* userData = nullptr;
    };

    static TimerDispatcher& getInstance();

    /// Returns the timer's id, which is never 0. The function is a member function of the target or a lambda, and
    /// takes a `const TIMER_INFO&` or nothing. The timer ends after `repeatCount` firings (at least one), or when the
    /// target is destroyed.
    template <class Target, class Function>
    int32_t scheduleTimerFunction(Target* target, Function function, float interval, int32_t repeatCount,
                                  void* userData = nullptr)
    {
        auto call = [=]([[maybe_unused]] const TIMER_INFO& info) {
            if constexpr (std::is_invocable_v<Function, Target*, const TIMER_INFO&>)
                (target->*function)(info);
            else if constexpr (std::is_member_function_pointer_v<Function>)
                (target->*function)();
            else if constexpr (std::is_invocable_v<Function, const TIMER_INFO&>)
                function(info);
            else
                function();
        };
        return add(target, std::move(call), {.interval = interval, .repeatCount = repeatCount, .userData = userData});
    }

    /// An unknown id is ignored.
    void unScheduleTimerFunction(int32_t id);

    /// One frame of `dt` seconds.
    void run(float dt);
    /// The sum of all frames so far, in seconds.
    float getAccumulatedTime() const { return static_cast<float>(m_clock); }

private:
    using TimerFunction = std::function<void(const TIMER_INFO&)>;

    struct Timer {
        TIMER_INFO info;
        WeakRef<IEventDispatcher> target;  ///< Null once the timer has been removed.
        TimerFunction function;
        double lastFiring = 0;
    };

    int32_t add(IEventDispatcher* target, TimerFunction function, TIMER_INFO info);
    void fire(Timer& timer) const;

    static inline int32_t m_nLatestTimerId = 0;
    std::map<int32_t, Timer> m_timers;
    double m_clock = 0;  ///< A float would lose a tenth of each frame after a day, and stand still after a week.
};
