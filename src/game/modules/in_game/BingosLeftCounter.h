#pragma once

#include "base/Clock.h"
#include "ui/action/ActionHandle.h"

#include <deque>
#include <functional>
#include <optional>

class Label;

/// Shows how many bingos a round has left. The last twenty are counted off one by one and spoken.
class BingosLeftCounter : public IEventDispatcher {
public:
    /// `front` is the copy of the number that bursts out of it. `onCaughtUp` runs whenever the last waiting number has
    /// been shown. The labels must outlive the counter.
    BingosLeftCounter(Label& number, Label& front, std::function<void()> onCaughtUp);

    /// For a new round: forgets what waits and what has been spoken.
    void reset(int32_t count);
    void update(bool immediate, int32_t count);
    [[nodiscard]] bool hasQueued() const { return !m_queue.empty(); }

private:
    static constexpr int32_t kNoneSpoken = 10000;

    void playQueued();
    void onNumberShown();
    void speak(int32_t count);

    Label& m_number;
    Label& m_front;
    std::function<void()> m_onCaughtUp;
    std::deque<int32_t> m_queue;
    int32_t m_lowestSpoken = kNoneSpoken;
    std::optional<Clock::Duration> m_lastSpoken;
    ActionHandle m_burst{this};
};
