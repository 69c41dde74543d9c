#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/modules/prop/HandlerProp.h"

class Label;
class Picture;
class ProgressBarH;

/// A row of the upgrade list: a prop and its level.
class PanelPropUpgradeItem : public SoundPanel {
public:
    static constexpr int32_t kMaxLevel = 10;

    bool postAttachedFromXml() override;

    void setUpgradeInfo(const HandlerProp::PROP_UPGRADE_tag& upgrade);
    /// Shows the prop's present level.
    void updateItem(HandlerProp::TYPE_PROP_UPGRADE type);

    int32_t getPropId() const { return m_propId; }
    /// The one on show.
    int32_t getLevel() const { return m_level; }
    Picture* getIcon() const { return m_PicIcon; }
    ProgressBarH* getBar() const { return m_ProgressBarH; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPropUpgradeItem>(); }

private:
    Picture* m_PicIcon = nullptr;
    Label* m_LblName = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    int32_t m_propId = 0;
    int32_t m_level = 0;
};
