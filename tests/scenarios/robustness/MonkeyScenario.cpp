/*
 * Plays the game with random acts until the run has had its events, the game has quit or an
 * expectation has failed. A turn first checks for a box that could quit the game and gets out of
 * its way; otherwise it draws one act by weight, runs it and notes the text that the act returns.
 * The finger and the acts draw from the same generator, so the seed decides the whole order of
 * play.
 */
#include "RandomFinger.h"
#include "RandomScenario.h"
#include "base/Format.h"
#include "game/app/Lottaroo.h"

namespace {

/// Does anything that a person or their phone can do, in any order, against the honest server. Whatever fails a
/// scenario fails this one.
class MonkeyScenario : public RandomScenario {
protected:
    MonkeyScenario() : RandomScenario(200) {}

    std::string act()
    {
        if (m_finger.facesTheExit())
            return m_finger.avoidTheExit();

        // In thousandths.
        const std::pair<int32_t, std::function<std::string()>> acts[] = {
            {680, [this] { return m_finger.tap(); }},
            {60, [this] { return m_finger.drag(); }},
            {60, [this] { return m_finger.fumble(); }},
            {30, [this] { return m_finger.pressKey(); }},
            {130, [this] { return bringLuck(), "luck"; }},
            {20, [this] { return pass(random.uniform(1, 2)), "wait"; }},
            {8, [this] { return visitBackground(); }},
            {5, [this] { return server().cut(), "cut the line"; }},
            {3, [this] { return stallTheServer(); }},
            {2, [] { return Lottaroo::restartGame(), "restart"; }},
            {2, [this] { return host().loseContext(), "lose the GL context"; }},
        };
        // The weights must add up to 1000, or a high lot would run past the end of the table. A
        // lot of 700 leaves 20 after the taps, falls below zero at the drags, and so drags.
        int32_t lot = random.between(0, 999);
        return std::ranges::find_if(acts, [&](const auto& entry) { return (lot -= entry.first) < 0; })->second();
    }

private:
    std::string visitBackground()
    {
        constexpr double kAbsences[] = {0.1, 2, 2, 20, 90, 3600, 90000};
        const double seconds = random.pick(kAbsences);
        host().enterBackground();
        if (random.chance(0.2))
            server().cut();
        skipTime(seconds);
        servers.poll();
        if (random.chance(0.2))
            host().loseContext();
        host().enterForeground();
        return strformat("%g s in the background", seconds);
    }

    /// The answers to these taps come late, and all at once.
    std::string stallTheServer()
    {
        std::string done = "stall the server";
        server().stall();
        for (int32_t left = random.between(1, 10); left > 0 && goesOn() && !m_finger.facesTheExit(); --left) {
            done += ", " + m_finger.tap();
            pass(0.5);
        }
        // Reached however the loop ended, so that later acts meet a server that answers again.
        server().stall(false);
        return done;
    }

    // Holds a reference to the generator of the base class, which is constructed before this
    // member.
    RandomFinger m_finger{*this, random};
};

TEST_P(MonkeyScenario, NothingGoesWrong)
{
    start();
    while (goesOn() && !HasFailure()) {
        note(act());
        // After about two acts in three no frame is added, so the next act can follow within the
        // same frame.
        if (random.chance(0.35))
            pass(TestHost::kFrameSeconds);
    }
}

// From the lobby, and from the jackpot room.
INSTANTIATE_TEST_SUITE_P(, MonkeyScenario, testing::Values(1, 14), testing::PrintToStringParamName());

}  // namespace
