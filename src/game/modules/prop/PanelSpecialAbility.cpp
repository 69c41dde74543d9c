/*
 * Fills one page of the upgrade screen: a scrolling list of props with their levels, and the terms
 * of the next upgrade with its button. setType chooses boosts or power-ups and builds the list,
 * and m_type then steers each lookup in HandlerProp. A press of the button sends a request and
 * changes no level here; the new level comes in through updateItem, which animates it, and the
 * animation finishes with internalUpdateItem. m_cost and m_shownNextLevel keep what showTerms last
 * displayed, for the coin check and the animation.
 */
#include "game/modules/prop/PanelSpecialAbility.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/Saturating.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/common/PanelCommonTip.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/prop/UpgradePropATL.h"
#include "game/modules/role/HandlerRole.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/Placeholder.h"
#include "game/utils/TextColor.h"
#include "ui/widgets/Button.h"

#include <span>

namespace {

// Appends one filled format per value that isn't zero, matched by index. Values {5, 0, 3} give
// levelTip, then format 0 with 5 and format 2 with 3. valueFormats therefore needs an entry at the
// index of each non-zero value.
std::string describe(const HandlerProp::PROP_CONFIG_tag& config, std::span<const int32_t> values)
{
    std::string text = config.levelTip;
    for (size_t index = 0; index < values.size(); ++index) {
        if (values[index] != 0)
            text += fillPlaceholder(config.valueFormats[index], std::to_string(values[index]));
    }
    return text;
}

}  // namespace

bool PanelSpecialAbility::postAttachedFromXml()
{
    m_LblNextLvl = requireChild<Label>("m_LblNextLvl");
    m_LblNextLevelNum = requireChild<Label>("m_LblNextLevelNum");
    m_LblNextLevelCover = requireChild<Label>("m_LblNextLevelCover");
    m_LblDescribe = requireChild<Label>("m_LblDescribe");
    m_BtnUnlock = requireChild<Button>("m_BtnUnlock");
    m_LblNeedCoin = m_BtnUnlock->requireChild<Label>("m_LblNeedCoin");
    m_LblLevel = m_BtnUnlock->requireChild<Label>("m_LblLevel");
    m_LblLevelUp = m_BtnUnlock->requireChild<Label>("m_LblLevelUp");
    m_PicBgLeft_up = requireChild("m_PanelBgRight/m_PicBgLeft_up");
    m_PicBgLeft_down = requireChild("m_PanelBgRight/m_PicBgLeft_down");
    bindList();

    m_LblNextLevelCover->setVisible(false);
    m_BtnUnlock->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelSpecialAbility::onBtnUnlockClicked);
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE, this,
                                             &PanelSpecialAbility::updateCoins);
    return true;
}

void PanelSpecialAbility::bindList()
{
    m_ScrollContainer = requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    // The layout holds two sample rows: the first becomes the template, and the second serves just
    // to measure the distance between rows.
    auto* row = m_ScrollContainer->requireChild<PanelPropUpgradeItem>("m_PanelTemplate");
    IWindow* secondRow = m_ScrollContainer->requireChild("m_PanelCoorV");
    auto* scrollBar = requireChild<PanelVernier>("m_PanelScrollBar");
    scrollBar->setVisible(false);

    m_ScrollContainer->setVernier(scrollBar);
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_ScrollContainer->setBasePosition(row->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setPageSize(row->getSize());
    // The gap is the distance between the tops less one row's height. With tops at 10 and 100 and
    // a height of 80 it is 10. It must be read before the samples are taken out of the layout.
    m_ScrollContainer->setGapSize({0, secondRow->getPosition().y - row->getPosition().y - row->getSize().height});
    m_rows.takeTemplate(row);
    secondRow->removeFromParent();
}

void PanelSpecialAbility::setType(Type type)
{
    // The animation points at a row and finishes by reading m_type, so it is ended before the type
    // and the rows change.
    m_upgrade.cancel();
    m_type = type;
    updateLst();
}

void PanelSpecialAbility::setSelMark(bool upper)
{
    m_PicBgLeft_up->setVisible(upper);
    m_PicBgLeft_down->setVisible(!upper);
}

void PanelSpecialAbility::updateLst()
{
    // The container is emptied, but the rows stay in m_rows and are filled again from index 0.
    // After a shorter list the surplus rows stay there without a parent.
    m_ScrollContainer->removeAllChildren();
    size_t index = 0;
    for (const auto& upgrade : HandlerProp::getInstance().getPropUpgradesByType(m_type)) {
        PanelPropUpgradeItem& row = m_rows[index++];
        row.registerEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelSpecialAbility::onRowTouched);
        row.setUpgradeInfo(upgrade);
        m_ScrollContainer->addChildToContainer(&row);
    }
    updateNextLevelInfo();
}

PanelPropUpgradeItem* PanelSpecialAbility::findRow(int32_t propId) const
{
    for (const auto& row : m_rows.rows()) {
        // A pooled row that isn't in the list has no parent but may still carry an old prop id, so
        // the id alone is not enough.
        if (row->getParent() && row->getPropId() == propId)
            return row.get();
    }
    return nullptr;
}

void PanelSpecialAbility::updateNextLevelInfo()
{
    const HandlerProp& props = HandlerProp::getInstance();
    const int32_t nextId = props.getNextLevelUpIdByType(m_type);
    // An id of 0 means that nothing is left to upgrade. An id without a record leaves the terms as
    // they were.
    if (nextId == 0)
        showMaxLevel();
    else if (const auto* next = props.getPropUpgradeByTypeAndPropId(m_type, nextId))
        showTerms(*next);
}

void PanelSpecialAbility::showTerms(const HandlerProp::PROP_UPGRADE_tag& next)
{
    // At level 4 this shows 5. The value is kept so that updateItem can tell the animation which
    // number was on view before the upgrade.
    m_shownNextLevel = saturating::add(HandlerProp::getInstance().getCurrLevelByType(m_type), 1);
    m_LblNextLvl->setText(locateGetTranslation(m_type == Type::BOOST ? "Next Boosts Lv" : "Next Power Ups Lv"));
    m_LblNextLevelNum->setInt(m_shownNextLevel);
    m_LblNextLevelNum->setVisible(true);
    m_LblNextLevelCover->setVisible(false);
    m_LblDescribe->setText(formatLevelInfoTips(next.id));

    // Reaching the required level is enough: with 10 required, level 9 is locked and level 10 is
    // not.
    const bool locked = HandlerRole::getInstance().getLevel() < next.requiredLevel;
    // Set before updateCoins(), which prints and colours this cost. It is also the price that a
    // press of the button is checked against.
    m_cost = next.cost;
    updateCoins();
    m_LblLevel->setText(strformat("Unlocks At Lv %d", next.requiredLevel));
    m_LblLevel->setVisible(locked);
    // A free upgrade shows no level-up label, and a locked one shows the required level instead.
    m_LblLevelUp->setVisible(!locked && m_cost != 0);
    m_BtnUnlock->setVisible(true);
    m_BtnUnlock->setEnable(!locked);
}

void PanelSpecialAbility::showMaxLevel()
{
    m_BtnUnlock->setVisible(false);
    m_LblNextLvl->setText(locateGetTranslation("Max Level"));
    m_LblNextLevelNum->setVisible(false);
    m_LblNextLevelCover->setVisible(false);
    m_LblDescribe->setText("");
}

void PanelSpecialAbility::updateCoins()
{
    // Also runs when the coins change, with the cost last shown. Having exactly the cost is
    // enough: for 100, 99 coins give red and 100 give white.
    const bool tooDear = HandlerRole::getInstance().getCoins() < m_cost;
    m_LblNeedCoin->setInt64(m_cost);
    m_LblNeedCoin->setColorStyle(tooDear ? TextColor::TEXT_COLOR_RED : TextColor::TEXT_COLOR_WHITE);
}

std::string PanelSpecialAbility::formatLevelInfoTips(int32_t propId) const
{
    const HandlerProp& props = HandlerProp::getInstance();
    const auto* config = props.findPropConfig(propId);
    if (!config)
        return {};
    // A boost's numbers come from its item info, those of a power-up from its upgrade record; the
    // text formats come from the config in both cases.
    if (m_type == Type::BOOST) {
        const auto* boost = props.getItemInfoById(propId);
        return boost ? describe(*config, boost->values) : "";
    }
    const auto* powerUp = props.getPropUpgradeByTypeAndPropId(m_type, propId);
    return powerUp ? describe(*config, powerUp->values) : "";
}

void PanelSpecialAbility::updateItem(int32_t propId)
{
    m_upgrade.cancel();
    const HandlerProp& props = HandlerProp::getInstance();
    const int32_t nextId = props.getNextLevelUpIdByType(m_type);
    const auto* upgraded = props.getPropUpgradeByTypeAndPropId(m_type, propId);
    PanelPropUpgradeItem* row = findRow(propId);
    // Without the row, its record or the record of a following upgrade, no animation starts and
    // the page keeps its display.
    if (!row || !upgraded || (nextId != 0 && !props.getPropUpgradeByTypeAndPropId(m_type, nextId)))
        return;
    // HandlerProp already has the new level here, while the row and m_shownNextLevel are still
    // old. Going from level 4 to 5 passes 5 as the old next level and 6 as the new one; at the
    // top, kNoNextLevel takes the place of 6.
    m_upgrade.run(engine::makeRef<UpgradePropATL>(UpgradePropATL::INFO_tag{
        .page = this,
        .row = row,
        .newLevel = upgraded->level,
        .oldNextLevel = m_shownNextLevel,
        .newNextLevel =
            nextId != 0 ? saturating::add(props.getCurrLevelByType(m_type), 1) : UpgradePropATL::kNoNextLevel,
        .caption = m_LblNextLvl,
        .number = m_LblNextLevelNum,
        .numberCover = m_LblNextLevelCover,
    }));
}

void PanelSpecialAbility::internalUpdateItem(int32_t propId)
{
    if (PanelPropUpgradeItem* row = findRow(propId))
        row->updateItem(m_type);
    updateNextLevelInfo();
}

void PanelSpecialAbility::onRowTouched(const TouchEvent& event)
{
    // The cast holds because updateLst registers this handler on the rows and on nothing else.
    const auto* row = static_cast<const PanelPropUpgradeItem*>(event.getEventDispatcher());
    PanelCommonTip& tip = PanelCommonTip::getInstance();
    tip.setTip(formatLevelInfoTips(row->getPropId()));
    tip.show();
}

void PanelSpecialAbility::onBtnUnlockClicked()
{
    // Raised before the coin check, so the tab counts as used even when the player can't pay.
    dispatchEvent(PanelSpecialAbilityEvent(PanelSpecialAbilityEvent::PANEL_OPERATED));
    m_upgrade.cancel();
    const int32_t nextId = HandlerProp::getInstance().getNextLevelUpIdByType(m_type);
    if (HandlerRole::getInstance().getCoins() < m_cost)
        MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::COINS);
    else if (m_type == Type::POWER_UP)
        HandlerProp::requestUpgredeSpecialAbi(nextId);
    else
        HandlerProp::requestUpgradeProp(nextId);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
}
