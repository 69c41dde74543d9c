#pragma once

#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"

#include <list>

class ButtonLotteryScartchCard;
class PanelCommonRewadItem;
class ScratchFuse;

/// The scratch-card tournament's card. Rewards lie under its cells, and the bombs of its fuse mark cells that score.
/// It has neither a free centre nor a bingo button: the server calls for the player.
class PanelBingoScratchCard : public PanelBingo {
public:
    PanelBingoScratchCard();
    ~PanelBingoScratchCard() override;

    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }
    void reset() override;
    void roundOverClear() override;

    [[nodiscard]] const ScratchFuse& getFuse() const { return *m_fuse; }
    /// What lies under a range's first cell; null for any other.
    [[nodiscard]] Picture* getPicRewardBg(int32_t row, int32_t col) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoScratchCard>(); }

private:
    void initCenterLottery() override {}
    void onInitCardIndex() override;
    [[nodiscard]] std::string getMarkMcPath() const override { return {}; }
    void playWinAct() override;

    [[nodiscard]] ButtonLotteryScartchCard* getScratchCell(int32_t row, int32_t col) const;
    void play(engine::Ref<TimeLine> flow);

    void onStartEventTimer();
    void onScratchRangeEvent();
    void layReward(const _ST_POS& first, const _ST_REWARD& reward);
    void onGetScratchCardReward();
    void playScratchAnim(const HandlerTournament::SCRATCH_CARD_POS_tag& trigger);

    void onAddScratchEvent(const HandlerTournamentEvent& event);
    void playGenerateEventAnim(ButtonLotteryScartchCard& cell, int32_t event);
    void onFlyParticleToLottery(const ButtonLottery& cell, int32_t event);
    void onShineScratchEventBorder(ButtonLotteryScartchCard& cell);
    void playShineBorder(bool on);

    void playPropBingoATL();
    void scratchEverything();

    std::unique_ptr<ScratchFuse> m_fuse;
    std::unique_ptr<Picture> m_PicRewardBgTemplate;
    std::unique_ptr<PanelCommonRewadItem> m_RwardItem;

    std::map<int32_t, Picture*> m_rewardBgs;  ///< By cell.
    std::vector<Picture*> m_shiningMarks;
    bool m_winPlayed = false;
    ActionHandle m_shine{this};
    std::list<TimeLineHandle> m_flows;  ///< This round's; they overlap.
};
