#pragma once

#include "game/custom_controls/TabControl.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"
#include "ui/action/IAction.h"
#include "ui/timeline/TimeLineHandle.h"

#include <array>

class Label;
class PictureCountTip;
class PictureUnlockFlag;
class TabButton;
enum class UNLOCK_TYPE : uint8_t;

/// Raised by the tab bar on itself.
struct PanelBottomTabBarEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_BACK_MENU);  ///< The last tab was touched while it was selected.
};

/// The lobby's five tabs, with their titles and badges, and the shop button. The tabs of the special rooms and of the
/// slot machines stay locked until the player has seen them being unlocked.
class PanelBottomTabBar : public Panel {
public:
    enum TAB_DEFINE { TAB_NORMAL, TAB_SPECIAL, TAB_TOURNAMENT, TAB_SLOTS, TAB_BOOST_AND_COLLECTION, TAB_COUNT };

    static constexpr Point LARGE_SCALE{1.15f, 1.15f};
    /// For `updateCurrTitle`: the tab's own title, and not that of a mode of the last tab.
    static constexpr int kNoMode = -1;

    /// Pairs each tab with the view that it shows. No tab is selected yet.
    void initialize(const std::array<IWindow*, TAB_COUNT>& views);

    [[nodiscard]] TabControl& getTabControl() { return m_tabControl; }
    void selectTabByIndex(int tab, bool force) { m_tabControl.selectTabByIndex(tab, force); }
    /// Null for no tab.
    [[nodiscard]] TabButton* getTabBtn(int tab) const;

    void updateCurrTitle(int mode);
    /// Raises the tab and lowers the one before.
    void addSelectedEffect(int tab);

    void onEnterScreen();
    void onExitScreen();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBottomTabBar>(); }

private:
    struct Tab {
        TabButton* button = nullptr;
        Label* label = nullptr;
        IWindow* title = nullptr;
        PictureCountTip* badge = nullptr;
        Point origin;
    };
    /// A tab that opens at a level.
    struct Gate {
        TAB_DEFINE tab;
        UNLOCK_TYPE type;
        const char* effectName;
        TimeLineHandle effect;
    };

    static std::array<Gate, 2> makeGates(IEventDispatcher* owner);

    void bindTabs();
    void listenToHandlers();
    void updateBadges();

    void onTabTouched(int tab);
    void raiseAtOnce(const Tab& tab);
    void playSelAct(const Tab& previous, const Tab& next);
    ActionPtr actPicSelectMove(const Tab& previous, const Tab& next);
    [[nodiscard]] Point getHighlightPosition(const Tab& tab) const;
    static void setTabBtnText(const Tab& tab, bool selected);

    void updateClientUnLockState();
    void synchronizeClientUnlock();
    void onLockedTabPressed(const Gate& gate);
    void onLockedTabReleased();

    TabControl m_tabControl;
    std::array<Tab, TAB_COUNT> m_tabs;
    std::array<IWindow*, 2> m_PicSubTitle{};
    IWindow* m_Panel1 = nullptr;
    IWindow* m_PicSelected = nullptr;
    IWindow* m_TabBtnMask = nullptr;
    PictureUnlockFlag* m_UnlockFlag = nullptr;
    Point m_unlockFlagOffset;
    float m_raisedY = 0;
    const Tab* m_selected = nullptr;
    IWindow* m_pressedLockedTab = nullptr;
    std::array<Gate, 2> m_gates = makeGates(this);
    ActionHandle m_selectAct{this};
    ActionHandle m_pressAct{this};
};
