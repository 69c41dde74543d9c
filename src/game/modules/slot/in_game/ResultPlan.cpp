/*
 * Turns the outcome of a spin into a flat list of cues, each a step and the seconds to wait after
 * it. The constructor appends them in the order of showing: the wild act, the coins, one of four
 * endings, the features, and End. wait() adds no cue but lengthens the last one, so it needs a
 * list that is not empty; the unconditional AddWinCoins ensures that.
 */
#include "game/modules/slot/in_game/ResultPlan.h"

#include "base/Saturating.h"

namespace {

// In total bets.
constexpr int64_t kSuperWin = 15;
constexpr int64_t kMegaWin = 25;

constexpr float kMaskTime = 0.3f;
constexpr float kIconsTime = 2;
constexpr float kTitleTime = 3;
constexpr float kWinTime = 3;
constexpr float kLossTime = 1;

}  // namespace

BigWinTimes BigWinTimes::forWin(int64_t coins, int64_t totalBet)
{
    // The higher tier is tested first, since a mega win passes the super test too. At a total bet
    // of 100, 2500 coins are mega, 1500 super and 1499 big. The saturating product keeps a huge
    // bet from wrapping round to a low threshold.
    if (coins >= saturating::multiply(totalBet, kMegaWin))
        return {.total = 12, .big = 3.5f, .super = 3.5f, .mega = 5};
    if (coins >= saturating::multiply(totalBet, kSuperWin))
        return {.total = 8, .big = 3.5f, .super = 4.5f};
    return {.total = 7, .big = 7};
}

BigWinTimes BigWinTimes::forJackpot()
{
    return {.total = 7};
}

ResultPlan::ResultPlan(const Result& result, const BigWinTimes& times)
{
    const bool hasFeatures = result.newFreeSpins || result.bonusGame || result.extraIcons;
    if (result.specialWild)
        addSpecialWildAct();
    add(Step::AddWinCoins);

    if (result.bigWin) {
        add(Step::WinLines);
        addBigWinAct(times);
    } else if (hasFeatures) {
        add(Step::Outline);
    } else if (result.won) {
        add(Step::Outline);
        add(Step::WinLines);
        add(Step::FlyCoins, kWinTime);
    } else {
        // Raises the pause of AddWinCoins from 0 to 1 second.
        wait(kLossTime);
    }

    if (hasFeatures)
        addFeatures(result);
    add(Step::End);
}

void ResultPlan::addSpecialWildAct()
{
    add(Step::WildMask, kMaskTime);
    add(Step::WildTrigger, 0.6f);
    add(Step::WildLightning, 0.1f);
    add(Step::WildFlip, 1.5f);
    add(Step::WildEnd);
}

// Each stage begins a little before the last has ended.
void ResultPlan::addBigWinAct(const BigWinTimes& times)
{
    add(Step::BigWinNumber);
    if (times.super <= 0)
        return add(Step::BigWin, 7.5f);
    // The pauses add up to half a second more than `total`: 2.5 + 3 + 7 = 12.5 for a mega win, 2.5
    // + 6 = 8.5 for a super win.
    add(Step::BigWin, times.big - 1);
    if (times.mega <= 0)
        return add(Step::SuperWin, times.super + 1.5f);
    add(Step::SuperWin, times.super - 0.5f);
    add(Step::MegaWin, times.mega + 2);
}

void ResultPlan::addFeatures(const Result& result)
{
    // Goes on top of the last cue's pause, so a plain big win's 7.5 becomes 10.5.
    if (result.newFreeSpins && result.bonusGame)
        wait(kWinTime);
    add(Step::MaskFadeIn, kMaskTime);
    if (result.newFreeSpins) {
        add(Step::ScatterIcons, kIconsTime);
        add(Step::FreeSpin, kTitleTime);
    }
    if (result.bonusGame) {
        add(Step::BonusIcons, kIconsTime);
        add(Step::BonusGame, kTitleTime);
    }
    if (result.extraIcons)
        add(Step::ExtraIcons, kIconsTime);
}
