#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/modules/rank/HandlerRank.h"

class Label;
class PanelCommonRank;
class TabBar;

/// The leaderboards, one at a time. It opens on the bingos, with the duration last chosen, and takes no choice while a
/// board is on its way.
class DialogRank : public DialogBase, public SharedWindow<DialogRank> {
public:
    DialogRank() : DialogBase("ui/huds/1280x720/dialogRank.xml") {}

    /// Selects the tab and asks for its board.
    void setRankType(HandlerRank::RANK_TYPE kind);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRank>(); }
    void onShow() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    [[nodiscard]] HandlerRank::RANK_TYPE getKindOfTab() const;
    void selectBoard();
    void setLoading(bool loading);
    void onRankList(const HandlerRankEvent& event);
    void updateOwnStanding();
    void startCountdown();
    void updateCountdown();
    void onPrizeClicked();

    TabBar* m_TabBarType = nullptr;
    PanelCommonRank* m_PanelCommonRank = nullptr;
    Label* m_LblRemainCollectTime = nullptr;
    IWindow* m_PicLoading = nullptr;
    HandlerRank::RANK_TYPE m_kind = HandlerRank::RANK_TYPE::NONE;
    int32_t m_shownServerType = 0;
};
