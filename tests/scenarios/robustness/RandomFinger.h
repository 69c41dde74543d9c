#pragma once

#include "base/Random.h"
#include "support/Scenario.h"

/// Someone who touches and types without looking, except that they try not to quit the game: that would end the run.
class RandomFinger {
public:
    RandomFinger(Scenario& scenario, Random& random) : m_scenario(scenario), m_random(random) {}

    // Each acts once, and says what it did.

    /// Mostly on a button, and otherwise on any window or any point.
    std::string tap();
    std::string drag();
    /// Puts one of several fingers down, moves it, lifts it or has its touch cancelled. It stays so.
    std::string fumble();
    std::string pressKey();

    /// Whether a box is open on which a wrong touch quits.
    [[nodiscard]] bool facesTheExit() const;
    /// Takes that box's way back into the game, or takes the box away when it has none.
    std::string avoidTheExit();

private:
    struct Target {
        std::string name;
        Point point;  ///< In the host's pixels.
    };

    Target pickTarget();
    Point pickPoint();

    Scenario& m_scenario;
    Random& m_random;
};
