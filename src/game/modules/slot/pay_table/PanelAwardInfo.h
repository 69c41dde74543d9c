#pragma once

#include "ui/Panel.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Label;
class PanelAwardRule;
class Picture;

/// The pay table's page of icons: what each plain one pays, and what the special ones do. It follows the theme.
class PanelAwardInfo : public Panel {
public:
    bool postAttachedFromXml() override;

    void updateIconRule();
    void updateSpecialIcon();

    /// "5 - 500" above "4 - 100" and so on, from the pays for 1, 2, ... in a row. One alone is never listed.
    static std::string createRuleStr(std::span<const int16_t> pays);
    /// Which of the ten rows, in two runs of five, are left when so many icons pay nothing.
    static std::vector<size_t> findFreeRows(size_t unpaidIcons);

protected:
    /// It draws as a panel does: what it shows is its icons and their rules.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelAwardInfo>(); }

private:
    void getIconRuleInfoSucc();

    Picture* m_Pic11_Wild = nullptr;
    Picture* m_Pic12_Scatter = nullptr;
    Picture* m_Pic13_Bonus = nullptr;
    Label* m_LbScatterDes = nullptr;
    Label* m_LbBonusDes = nullptr;
    std::vector<PanelAwardRule*> m_rules;
};
