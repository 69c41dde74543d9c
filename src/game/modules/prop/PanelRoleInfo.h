#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/custom_controls/SoundPanel.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/prop/UpgradeTab.h"
#include "ui/timeline/TimeLineHandle.h"

/// Raised by the upgrade screen on itself.
struct PanelRoleInfoEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(OPEN_STATE_CHANGED);  ///< Also at a reset of the game.
};

/// The lobby's upgrade screen: a tab and a page for the boosts, and the same for the power-ups.
class PanelRoleInfo : public SoundPanel, public SharedWindow<PanelRoleInfo> {
public:
    using Type = HandlerProp::TYPE_PROP_UPGRADE;

    ~PanelRoleInfo() override;

    bool onCreated();
    bool postAttachedFromXml() override;

    /// The tabs fly out of `start`, a point of the design screen. Put the window in its place first.
    void open(Point start);
    void close();
    bool isOpen() const { return m_open; }
    /// Since the game's last reset.
    bool wasOpened() const { return m_wasOpened; }

    void selectTabByType(Type type);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRoleInfo>(); }

private:
    void bindTabs();
    void listen();
    void hideContents();
    void selectTab(UpgradeTab& tab);
    void updateEmblems();
    void updateLevels();
    void updateAbilitiesTipCounts();
    void clearTipCount();
    void announceOpenState() { dispatchEvent(PanelRoleInfoEvent(PanelRoleInfoEvent::OPEN_STATE_CHANGED)); }

    void onTabClicked(UpgradeTab& tab);
    void onGameReset();

    UpgradeTab m_boosts{this, "movie_clips/huoqiu.xml", 0.8f};
    UpgradeTab m_powerUps{this, "movie_clips/huojian.xml", 0.95f};
    Type m_selectedType = Type::BOOST;
    bool m_open = false;
    bool m_wasOpened = false;
    TimeLineHandle m_opening{this};
    TimeLineHandle m_tabFlash{this};
};
