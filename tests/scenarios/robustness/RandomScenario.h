#pragma once

#include "base/Random.h"
#include "support/BingoScenario.h"

/// A scenario whose course is drawn from a seed, the test's parameter. LOTTAROO_SEED and LOTTAROO_EVENTS take the place
/// of its seed and length, and with LOTTAROO_LOG each event is printed among the game's log.
class RandomScenario : public BingoScenario, public testing::WithParamInterface<int> {
protected:
    explicit RandomScenario(int32_t events);
    ~RandomScenario() override;

    /// Launches the game and plays to where the run begins. Consecutive seeds go through every scene and type of room.
    void start();

    /// False once the run has had its events, or the game has been quit.
    [[nodiscard]] bool goesOn();
    /// The share of the events that is over.
    [[nodiscard]] double progress() const { return static_cast<double>(m_played) / m_events; }
    /// Counts an event and logs it.
    void note(const std::string& event);

    /// Runs long frames, as a slow phone does: they are much cheaper, and overlap more of the game's steps.
    void pass(double seconds);
    /// Has the server do what a random finger hardly would: start, daub, win or end a round, or line up the reels.
    void bringLuck();

    Random random;

private:
    void goToRoom(int32_t roomId);
    void goToMachine();
    void helpRound(server::Seat& seat);

    uint64_t m_seed;
    int32_t m_events;
    int32_t m_played = 0;
};
