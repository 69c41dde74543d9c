/*
 * Keeps the ranking window's child pointers, its pool of rows and the handle of its reward
 * animation together. One full refresh, updateLst, also runs the two smaller ones, which can be
 * called without rebuilding the rows.
 */
#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/RowPool.h"
#include "game/custom_controls/SharedWindow.h"
#include "game/modules/tournament/scratch_card/PanelTournamentRankItem.h"

class DynamicallyScrollContainer;

/// The scratch-card tournament's ranking, the player's own standing, and the extra reward for reaching a score.
class DialogTnRankScratchCard : public DialogBase, public SharedWindow<DialogTnRankScratchCard> {
public:
    DialogTnRankScratchCard() : DialogBase("ui/huds/1280x720/dialogTnRankStratchCard.xml") {}

    // Redraws from what HandlerTournament already holds and sends no query.
    void setupUi() { updateLst(); }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogTnRankScratchCard>(); }

private:
    bool onInitialized() override;
    void bindOwnStanding(IWindow& row);
    void onShow() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

    void onRankingArrived();
    void updateLst();
    void updateSelfRank();
    void updateExtraRewardState();
    void onExtraRewardClaimed();

    // These pointers are null until onInitialized has looked the children up by name.
    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    // Rows are taken by their index in the ranking, so a refresh asks for the same ones again.
    RowPool<PanelTournamentRankItemSearch> m_rows;
    PanelCommonRewadItem* m_PanelRewardShow = nullptr;

    Label* m_LblSelfScore = nullptr;
    Label* m_LblSelfRank = nullptr;
    Label* m_LblNoRank = nullptr;
    PanelCommonRewadItem* m_RwardItem = nullptr;

    Label* m_LblNextTarget = nullptr;
    Label* m_LblReceive = nullptr;
    PanelCommonRewadItem* m_PanelExtraReward = nullptr;
    Button* m_BtnReceive = nullptr;
    Picture* m_PicDone = nullptr;
    // The action's last step reaches m_PanelRewardShow through this dialog.
    ActionHandle m_risingReward{this};
};
