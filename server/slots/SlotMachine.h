#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Random;

namespace server {

/// The icons in the window of a slot machine.
struct ReelWindow {
    static constexpr size_t kRows = 3;
    static constexpr size_t kReels = 5;

    // Icons 1 to 10 are the plain ones.
    static constexpr uint8_t kWild = 11;
    static constexpr uint8_t kScatter = 12;
    static constexpr uint8_t kBonus = 13;
    static constexpr uint8_t kGem = 16;

    /// Icons 1 to 16 as letters, which is how reel strips are written.
    static constexpr std::string_view kLetters = "123456789TWSBJXG";

    /// 0 for a letter that is none of `kLetters`.
    static uint8_t iconOf(char letter);
    /// From its rows in letters: "12345 6789T WSB12".
    static ReelWindow parse(std::string_view rows);

    uint8_t& at(size_t row, size_t reel) { return icons[row * kReels + reel]; }
    uint8_t at(size_t row, size_t reel) const { return icons[row * kReels + reel]; }
    int32_t count(uint8_t icon) const;

    std::array<uint8_t, kRows * kReels> icons{};  ///< Row by row.
};

/// What is staked on a spin.
struct Wager {
    int32_t lines = 0;
    int32_t perLine = 0;

    int64_t total() const { return int64_t{lines} * perLine; }

    void fields(auto& io) { io("lines", lines)("perLine", perLine); }
};

/// All that a spin brings.
struct SpinOutcome {
    /// A run of icons along a pay line, from the first reel.
    struct LineWin {
        int32_t line = 0;  ///< From 0.
        int32_t length = 0;
        int64_t coins = 0;  ///< 0 for bonus icons.
    };

    ReelWindow window;
    std::optional<ReelWindow> beforeWilds;  ///< Where the reels stopped, when a wild then spread over its reel.
    std::vector<LineWin> lines;
    int64_t coins = 0;
    int64_t gems = 0;
    int32_t freeSpins = 0;
    int64_t bonusStake = 0;  ///< Above 0 when a bonus game is won.
};

/// The mathematics of one machine, as the rules file gives it. Every prize is proportional to the wager, so the return
/// to the player does not depend on the number of lines or on the bet.
struct SlotMachine {
    /// Of bonus icons along a line, and of scatters or gems anywhere.
    static constexpr int32_t kIconsToTrigger = 3;

    /// What is wrong with the rules; empty when nothing is.
    std::string findProblem() const;

    /// Each reel stops at any place of its strip with the same chance.
    ReelWindow spin(Random& random) const;
    SpinOutcome evaluate(const ReelWindow& window, Wager wager) const;

    int32_t lines = 0;
    std::vector<std::string> reels;
    /// By icon, the line bets paid for 1 to 5 in a row. It is also the table that players see.
    std::map<int32_t, std::vector<int16_t>> pays;
    /// The reels, from 0, that a wild fills.
    std::vector<uint32_t> spreadingReels;
    /// For 3, 4 and 5 or more scatters.
    std::vector<int32_t> freeSpins;
    /// The line bets that each line of bonus icons adds to the stake of the bonus game.
    int32_t bonusStake = 0;
    /// Each gem icon of a winning set pays a gem for this many coins wagered.
    int32_t coinsPerGem = 0;

    void fields(auto& io)
    {
        io("lines", lines)("reels", reels)("pays", pays)("spreadingReels", spreadingReels)("freeSpins", freeSpins);
        io("bonusStake", bonusStake)("coinsPerGem", coinsPerGem);
    }
};

}  // namespace server
