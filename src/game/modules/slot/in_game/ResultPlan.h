#pragma once

#include <cstdint>
#include <vector>

/// How long each stage of a win's celebration lasts, in seconds; 0 for a stage that the win does not reach.
struct BigWinTimes {
    static BigWinTimes forWin(int64_t coins, int64_t totalBet);
    static BigWinTimes forJackpot();

    float total = 12;
    float big = 0;
    float super = 0;
    float mega = 0;
};

/// The order and the timing of all that a slot machine shows once its reels have stopped.
class ResultPlan {
public:
    enum class Step {
        WildMask,
        WildTrigger,
        WildLightning,
        WildFlip,
        WildEnd,
        AddWinCoins,
        Outline,
        WinLines,
        FlyCoins,
        BigWinNumber,
        BigWin,
        SuperWin,
        MegaWin,
        MaskFadeIn,
        ScatterIcons,
        FreeSpin,
        BonusIcons,
        BonusGame,
        ExtraIcons,
        End,
    };

    struct Cue {
        Step step;
        float pause = 0;  ///< Seconds until the next cue.

        bool operator==(const Cue&) const = default;
    };

    /// What a spin has to show.
    struct Result {
        bool bigWin = false;
        bool bonusGame = false;
        bool newFreeSpins = false;
        bool won = false;
        bool extraIcons = false;
        bool specialWild = false;
    };

    ResultPlan(const Result& result, const BigWinTimes& times);

    const std::vector<Cue>& cues() const { return m_cues; }

private:
    void addSpecialWildAct();
    void addBigWinAct(const BigWinTimes& times);
    void addFeatures(const Result& result);
    void add(Step step, float pause = 0) { m_cues.push_back({step, pause}); }
    void wait(float seconds) { m_cues.back().pause += seconds; }

    std::vector<Cue> m_cues;
};
