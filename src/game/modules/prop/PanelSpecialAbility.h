#pragma once

#include "game/custom_controls/RowPool.h"
#include "game/modules/prop/PanelPropUpgradeItem.h"
#include "ui/timeline/TimeLineHandle.h"

#include <string>

class Button;
class DynamicallyScrollContainer;

/// Raised by a page on itself.
struct PanelSpecialAbilityEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(PANEL_OPERATED);  ///< Its upgrade button was pressed.
};

/// A page of the upgrade screen: the levels of all boosts or of all power-ups, and the terms of the next upgrade.
class PanelSpecialAbility : public Panel {
public:
    using Type = HandlerProp::TYPE_PROP_UPGRADE;

    bool postAttachedFromXml() override;

    /// Fills the page.
    void setType(Type type);
    /// Whether the page points at the upper tab or at the lower one.
    void setSelMark(bool upper);

    void updateNextLevelInfo();
    /// Shows the prop's new level, with an animation.
    void updateItem(int32_t propId);
    /// The same at once.
    void internalUpdateItem(int32_t propId);

    /// What the prop's record promises; empty for an unknown prop.
    std::string formatLevelInfoTips(int32_t propId) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSpecialAbility>(); }

private:
    void bindList();
    void updateLst();
    PanelPropUpgradeItem* findRow(int32_t propId) const;
    void showTerms(const HandlerProp::PROP_UPGRADE_tag& next);
    void showMaxLevel();
    void updateCoins();

    void onRowTouched(const TouchEvent& event);
    void onBtnUnlockClicked();

    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    Label* m_LblNextLvl = nullptr;
    Label* m_LblNextLevelNum = nullptr;
    Label* m_LblNextLevelCover = nullptr;
    Label* m_LblDescribe = nullptr;
    Button* m_BtnUnlock = nullptr;
    Label* m_LblNeedCoin = nullptr;
    Label* m_LblLevel = nullptr;
    Label* m_LblLevelUp = nullptr;
    IWindow* m_PicBgLeft_up = nullptr;
    IWindow* m_PicBgLeft_down = nullptr;

    RowPool<PanelPropUpgradeItem> m_rows;
    Type m_type = Type::NONE;
    int32_t m_shownNextLevel = 0;
    int64_t m_cost = 0;
    TimeLineHandle m_upgrade{this};
};
