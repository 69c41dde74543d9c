/*
 * Fills the pay table's page of icons when the layout is attached and again whenever a theme is
 * entered. Both go through the same refresh: the ten rule rows are hidden, those left free are
 * filled with the paying icons in the theme's order, and then the special icons get the theme's
 * pictures and the counts they need.
 */
#include "game/modules/slot/pay_table/PanelAwardInfo.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/modules/slot/pay_table/PanelAwardRule.h"
#include "game/utils/GameDefine.h"
#include "ui/widgets/Label.h"

#include <algorithm>

namespace {

constexpr size_t kRows = 10;
constexpr size_t kRowsPerRun = 5;

std::string pieceOf(int32_t iconId)
{
    return RollIcon::getIconPieceInfo(HandlerTheme::getInstance().getCurrThemeId(), iconId);
}

}  // namespace

bool PanelAwardInfo::postAttachedFromXml()
{
    m_Pic13_Bonus = requireChild<Picture>("m_Panel0/m_Pic13_Bonus");
    m_LbBonusDes = requireChild<Label>("m_Panel0/m_LbBonusDes");
    m_Pic12_Scatter = requireChild<Picture>("m_Panel1/m_Pic12_Scatter");
    m_LbScatterDes = requireChild<Label>("m_Panel1/m_LbScatterDes");
    m_Pic11_Wild = requireChild<Picture>("m_Panel2/m_Pic11_Wild");
    requireChild<Label>("m_Panel2/m_LbWildDes");
    for (size_t number = 1; number <= kRows; ++number)
        m_rules.push_back(requireChild<PanelAwardRule>(strformat("m_PanelRule%d", number)));

    getIconRuleInfoSucc();
    HandlerTheme::getInstance().registerEvent(HandlerThemeEvent::ENTER_THE_THEME, this,
                                              &PanelAwardInfo::getIconRuleInfoSucc);
    return true;
}

void PanelAwardInfo::getIconRuleInfoSucc()
{
    updateIconRule();
    updateSpecialIcon();
}

void PanelAwardInfo::updateSpecialIcon()
{
    m_Pic11_Wild->setPieceInfo(pieceOf(GameDefine::ICON_ID_WILD));
    m_Pic12_Scatter->setPieceInfo(pieceOf(GameDefine::ICON_ID_SCATTER));
    m_Pic13_Bonus->setPieceInfo(pieceOf(GameDefine::ICON_ID_BONUS));

    const auto& needed = HandlerTheme::getInstance().getSpecialIconConfig();
    // The number goes in after the translation, so a translated text must keep its one %d.
    m_LbBonusDes->setText(
        strformat(locateGetTranslation("%d or more on any active payline starts the Bonus Game."), needed.bonusIcons));
    m_LbScatterDes->setText(
        strformat(locateGetTranslation("%d or more anywhere on reels starts Free Spins."), needed.scatterIcons));
}

void PanelAwardInfo::updateIconRule()
{
    for (PanelAwardRule* rule : m_rules)
        rule->setVisible(false);

    const std::span icons(HandlerTheme::getInstance().getIconInfo());
    // Unpaid icons are counted over the theme's whole list, though only its first ten can get a
    // row.
    const std::vector rows = findFreeRows(std::ranges::count(icons, false, &HandlerTheme::pays));
    auto row = rows.begin();
    for (const HandlerTheme::IconInfo& icon : icons.first(std::min(icons.size(), kRows))) {
        if (icon.iconId <= 0 || !HandlerTheme::pays(icon) || row == rows.end())
            continue;
        PanelAwardRule& rule = *m_rules[*row++];
        rule.setIcon(pieceOf(icon.iconId));
        rule.setAwardRuleDes(createRuleStr(icon.pays));
        rule.setVisible(true);
    }
}

// Reserved rows lie at the head of each run, and the first run takes the odd one. For 3 unpaid
// icons it gives up (3 + 1) / 2 = 2 rows and the second 3 / 2 = 1, which leaves 2, 3, 4, 6, 7, 8
// and 9. From 10 on nothing is left.
std::vector<size_t> PanelAwardInfo::findFreeRows(size_t unpaidIcons)
{
    std::vector<size_t> rows;
    for (size_t row = 0; row < kRows; ++row) {
        const size_t reserved = row < kRowsPerRun ? (unpaidIcons + 1) / 2 : unpaidIcons / 2;
        if (row % kRowsPerRun >= reserved)
            rows.push_back(row);
    }
    return rows;
}

std::string PanelAwardInfo::createRuleStr(std::span<const int16_t> pays)
{
    std::string text;
    // The pay for a length lies one index below it. {0, 0, 20, 100} gives "4 - 100" above "3 -
    // 20", and the zero for 2 is left out.
    for (size_t length = pays.size(); length >= 2; --length) {
        if (pays[length - 1] > 0)
            text += (text.empty() ? "" : "\n") + strformat("%d - %d", length, pays[length - 1]);
    }
    return text;
}
