#pragma once

#include "base/IEventDispatcher.h"
#include "ui/Geometry.h"
#include "ui/action/ActionHandle.h"

#include <functional>
#include <vector>

class IWindow;
class ScrollContainer;
class TabButton;

/// The event centre's pages, in the order of their tabs.
enum class EventMode {
    NONE = 0,
    FIRST_RECHARGE,
    LOGIN_REWARD,
    SEVEN_DAYS,
    GEMS_TREE,
    EXCHANGE,
    GOLD_WASHING_HELP,  ///< Its tab is never shown: that of GOLD_WASHING stands for it.
    LEVEL_AWARD,
    RED_GEM,
    GOLD_WASHING,
};

/// Drives the event centre's scrolling row of tabs, their badges and the arrows at its ends. A mode that has no tab is
/// ignored everywhere.
class EventTabRow : public IEventDispatcher {
public:
    /// Binds the row and the arrows among the container's children.
    void bind(IWindow& container, const std::function<void(EventMode)>& onTabClicked);

    [[nodiscard]] ScrollContainer* getWindow() const { return m_PanelTab; }
    [[nodiscard]] TabButton* getTabBtnByMode(EventMode mode) const;
    [[nodiscard]] bool isOpenMode(EventMode mode) const;
    /// NONE when every tab is hidden.
    [[nodiscard]] EventMode getFirstOpenMode() const;

    /// `closeUp` must follow.
    void setTabBtnVisible(EventMode mode, bool visible);
    /// Lines the visible tabs up without gaps.
    void closeUp();
    /// Checks and highlights that tab alone, and scrolls it into view.
    void select(EventMode mode);
    void setCountTip(EventMode mode, int count);
    void setHotTip(EventMode mode);

    /// Shows, and pulses, the arrow on each side where there are more tabs.
    void updatePageBtnVisible();
    void stopArrows();

private:
    struct Arrow {
        IWindow* picture = nullptr;
        ActionHandle pulse;
    };

    [[nodiscard]] TabButton* getShownTab(EventMode mode) const;
    static void showArrowShineAct(Arrow& arrow, bool show);

    ScrollContainer* m_PanelTab = nullptr;
    TabButton* m_TabBtnMore = nullptr;
    IWindow* m_PicSelected = nullptr;
    std::vector<TabButton*> m_tabs;
    Point m_origin;
    float m_step = 0;
    Arrow m_left{.pulse = ActionHandle(this)};
    Arrow m_right{.pulse = ActionHandle(this)};
};
