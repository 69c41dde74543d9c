#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/custom_controls/SoundPanel.h"
#include "game/modules/game_events/EventTabRow.h"

class Panel7DayReward;
class PanelCommonExchange;
class PanelFirstRecharge;
class PanelGemsTree;
class PanelLevelAward;
class PanelLoginReward;
struct HandlerLobbyEvent;

/// The event centre: one page at a time over a row of tabs. It exists from the first use of its scene, and remembers
/// its page while it is closed. A page gets `onEnterPanel` when it comes into view, possibly twice, and `onExitPanel`
/// when it leaves.
class PanelEventCenter : public SoundPanel, public SharedWindow<PanelEventCenter> {
public:
    using MODE = EventMode;

    /// Stacks the event centre over the current scene, showing that page.
    static void open(MODE mode);
    static void close();

    bool onCreated();
    bool postAttachedFromXml() override;
    void onEnterScreen();
    void onExitScreen();

    /// Refreshes the tabs, and shows the current page if its tab is still open, else the first that is.
    void setupUi();
    /// Shows the page, whether or not its tab is open. The current page is set up again only when forced.
    void switchMode(MODE mode, bool force = false);
    [[nodiscard]] MODE getMode() const { return m_mode; }
    /// Null for the exchange before its first use.
    [[nodiscard]] Panel* getPanelByMode(MODE mode) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelEventCenter>(); }
    bool onKeyPressed(KEY_CODE code) override;

private:
    void fitTallScreen();
    void bindPages();
    template <class Page>
    Page* loadPage(const std::string& layout);
    void listenToHandlers();

    void updateBtnVisibleAndPos();
    void updateCountTips();
    void selectFirstVisibleTab();
    void showPage();
    void showLoginReward();
    void showExchange();
    void onLoginTimeChanged(const HandlerLobbyEvent& event);
    void onLevelAwardChanged();
    void onLevelChanged();

    IWindow* m_PanelContainer = nullptr;
    IWindow* m_PanelDailyBonus = nullptr;
    PanelFirstRecharge* m_PanelFirst = nullptr;
    PanelLoginReward* m_PanelLogin = nullptr;
    Panel7DayReward* m_Panel7Days = nullptr;
    PanelGemsTree* m_PanelGems = nullptr;
    PanelCommonExchange* m_exchangePage = nullptr;
    Panel* m_PanelGoldWashingHelp = nullptr;
    PanelLevelAward* m_PanelLevelAward = nullptr;
    Panel* m_redGemPage = nullptr;
    Panel* m_PanelGoldWashing = nullptr;

    EventTabRow m_tabs;
    MODE m_mode = MODE::NONE;
    bool m_onScreen = false;
};
