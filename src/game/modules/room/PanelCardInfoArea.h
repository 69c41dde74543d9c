#pragma once

#include "ui/Panel.h"
#include "ui/action/ProtectedAction.h"

#include <cstdint>
#include <map>

class Button;
class PanelBingoSummary;
class PanelBoxResult;
class PanelBuyCards;
class PanelBuyResult;
class PanelCardReward;
class PanelOpenBox;
class PanelPayOut;
class PanelRoundSummary;
class PanelTotalSummary;

/// The room screen's pages, one at a time. After a round each hands over to the next, leaving out those with nothing
/// to show: chests, their contents, the bingos, the round's summary, the card picks, and buying again.
class PanelCardInfoArea : public Panel {
public:
    enum class MODE : int32_t {
        NONE = 0,
        BUY_CARD,
        BUY_RESULT,
        PAY_OUT,
        ROUND_SUMMARY,
        CARD_REWARD,
        OPEN_BOX,
        BOX_RESULT,
        BINGO_SUMMARY,
        // These three stand in for BUY_CARD in their rooms.
        ENTER_JACKPOT,
        ENTER_SCRATCH,
        ENTER_1V1,
    };

    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

    MODE getMode() const { return m_mode; }
    /// Null for a page that has not been made.
    Panel* getPanelByMode(MODE mode) const;
    void setupUi(MODE mode);

    /// Offers the current room's cards, or shows those that the player has bought.
    void onUpdateCardList();
    /// Shows the first page of the round that has just ended.
    void startSummary();
    /// The summary will play when its page shows, and the totals start from nothing.
    void resetSummary();
    void onLeaveRoom();
    void setBuyingBlocked(bool blocked);

protected:
    /// It draws as a panel does: what it shows is its pages.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCardInfoArea>(); }

private:
    template <class Page>
    Page* bindPage(MODE mode, std::string_view id);
    template <class Page>
    void makeEntryPage(MODE mode, const std::string& layout);
    /// The page on which this room sells its rounds. An entry page is made on first use, and its figures are asked for.
    MODE prepareBuyingPage();
    void listen();
    void showPage(MODE mode);
    void fillPage(MODE mode);
    void playSlideInAct(Panel* page);
    void showBingosOrSummary();

    void onSummaryDone();
    void onPicksOver();
    void onHelpClicked();
    void onCloseHelpClicked();

    PanelBuyCards* m_PanelBuyCard = nullptr;
    PanelBuyResult* m_PanelBuyResult = nullptr;
    PanelPayOut* m_PanelPayout = nullptr;
    PanelRoundSummary* m_PanelRdSummary = nullptr;
    PanelCardReward* m_PanelPickAward = nullptr;
    PanelOpenBox* m_PanelOpenBox = nullptr;
    PanelBoxResult* m_PanelBoxResult = nullptr;
    PanelBingoSummary* m_PanelBingoSummary = nullptr;
    PanelTotalSummary* m_PanelToTalRewards = nullptr;
    Button* m_BtnHelp = nullptr;
    Button* m_BtnCloseHelp = nullptr;
    std::map<MODE, Panel*> m_pages;

    MODE m_mode = MODE::NONE;
    MODE m_modeBeforeHelp = MODE::NONE;
    bool m_summaryPending = false;
    ProtectedActionHandle m_slideIn{this};
};
