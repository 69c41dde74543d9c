/*
 * Shows chosen icons above a dimmed background, either as copies or as covers. Copies of scatter,
 * bonus and extra icons leave the reels alone, while the covers for wilds and boosts go through
 * coverCell, which also hides the picture beneath until the game panel shows it again. The special
 * wild takes three calls joined by m_iconsToFlip: the first fills it and the last plays it. Icons
 * are read from HandlerSlotGame at each call, so its data must not change between related calls.
 */
#include "game/modules/slot/in_game/PanelInGameMask.h"

#include "base/LogUtil.h"
#include "game/effects/BonusIconParticle.h"
#include "game/effects/ScatterIconParticle.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/AnimationClipClipPanel.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/modules/slot/in_game/RollSpecialIcon.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"

namespace {

constexpr int32_t kWild = GameDefine::ICON_ID_WILD;
constexpr float kFadeTime = 0.3f;
constexpr uint32_t kBonusTag = 0;
constexpr uint32_t kScatterTag = 1;

/// A wild that the reels stopped on and that spreads over its reel.
bool isTrigger(SlotGrid::Cell cell)
{
    const HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    return spin.getWildSpecialIconInfo(cell.row, cell.reel).iconId == kWild && spin.isWildSpecialNodeIcon(cell.reel);
}

}  // namespace

int32_t PanelInGameMask::getCurrThemeId()
{
    return HandlerTheme::getInstance().getCurrThemeId();
}

int32_t PanelInGameMask::getIconId(int32_t row, int32_t reel)
{
    return HandlerSlotGame::getInstance().getIconInfo(row, reel).iconId;
}

void PanelInGameMask::fadeIn()
{
    setAlpha(0);
    m_fade.run(act::alphaTo(this, 0, 1, kFadeTime));
}

void PanelInGameMask::fadeOut()
{
    m_fade.run(act::alphaTo(this, 0.5f, 0, kFadeTime));
}

// The list of icons to flip holds plain pointers to children, so it is emptied along with them.
// The sparks and frames are nodes, not children, and have to be removed by their tags.
void PanelInGameMask::clear()
{
    m_iconsToFlip.clear();
    removeAllChildren();
    removeAllNodesWithTag(kBonusTag);
    removeAllNodesWithTag(kScatterTag);
}

// Gives an empty map while the layer is not ready, so callers can loop over the result without a
// check of their own.
PanelInGameMask::Icons PanelInGameMask::collectAllIcons(int32_t iconId) const
{
    Icons icons;
    for (const auto [row, reel] : SlotGrid::kCells) {
        if (isReady() && getIconId(row, reel) == iconId)
            icons[SlotGrid::indexOf(row, reel)] = {iconId, row, reel};
    }
    return icons;
}

// Keeps an icon if at least one win passes through its cell: one at row 2 of reel 1 stays when
// some win has rows[1] equal to 2. m_game is not touched without a game panel, because there are
// then no icons to test.
PanelInGameMask::Icons PanelInGameMask::collectWinIcons(int32_t iconId) const
{
    Icons icons = collectAllIcons(iconId);
    std::erase_if(icons, [this](const auto& entry) {
        const ICON_INFO_tag& icon = entry.second;
        return std::ranges::none_of(m_game->getWinInfoList(),
                                    [&icon](const auto& win) { return win.rows[icon.reel] == icon.row; });
    });
    return icons;
}

void PanelInGameMask::playScatterIconAnimation()
{
    addCopies(collectAllIcons(GameDefine::ICON_ID_SCATTER));
}

void PanelInGameMask::playScatterIconEffectAnimation()
{
    for (const auto& [index, icon] : collectAllIcons(GameDefine::ICON_ID_SCATTER)) {
        // The effect takes the scene point as it is, whereas addCopies has to convert it for a
        // window.
        if (const auto sparks = ScatterIconParticle::create(this, kScatterTag))
            sparks->setPosition(GameDefine::getIconPoint(icon.row, icon.reel));
    }
}

void PanelInGameMask::playBonusIconAnimation()
{
    addCopies(collectWinIcons(GameDefine::ICON_ID_BONUS));
}

void PanelInGameMask::playBonusIconEffectAnimation()
{
    addBonusFrames(collectWinIcons(GameDefine::ICON_ID_BONUS));
}

void PanelInGameMask::playMetagameIconAnimation()
{
    const Icons icons = collectWinIcons(SlotGrid::kExtraIcon);
    LogUtil::debug("PanelInGameMask::playMetagameIconAnimation icon num is %d", icons.size());
    addCopies(icons);
}

void PanelInGameMask::playMetagameIconEffectAnimation()
{
    addBonusFrames(collectWinIcons(SlotGrid::kExtraIcon));
}

void PanelInGameMask::addCopies(const Icons& icons)
{
    const Size size = GameDefine::getIconSize(GameDefine::m_fScale);
    for (const auto& [index, icon] : icons) {
        auto* copy = createChild<RollIcon>();
        copy->setIcon(getCurrThemeId(), icon.iconId);
        copy->setSize(size);
        copy->setScaleMode(Picture::SCALE_MODE::FIT_XY);
        // The point is the icon's centre in the scene, but a window is placed by its corner. A
        // centre of (400, 300) in UI terms and a size of 120 by 100 put the copy at (340, 250).
        const Point centre = CoordinateUtil::scenePosition2UiPosition(GameDefine::getIconPoint(icon.row, icon.reel));
        CoordinateUtil::setScreenPosition(copy, centre - halfOf(size));
    }
}

void PanelInGameMask::addBonusFrames(const Icons& icons)
{
    for (const auto& [index, icon] : icons) {
        if (const auto frame = BonusIconParticle::create(this, kBonusTag, Effect::kInPlace))
            frame->setPosition(GameDefine::getIconPoint(icon.row, icon.reel));
    }
}

// Uses m_game unchecked, so callers must test isReady first.
RollSpecialIcon* PanelInGameMask::coverCell(SlotGrid::Cell cell, int32_t finalIconId)
{
    auto* cover = createChild<RollSpecialIcon>();
    CoordinateUtil::setScreenPosition(cover, m_game->getPanelRollerIconPos(cell.row, cell.reel));
    m_game->hidSpecialIcon(cell.row, cell.reel, finalIconId);
    return cover;
}

// Compares what the reels stopped on with what they hold now. A reel that stopped on A, wild, B
// and now holds three wilds gets one trigger, which animates at once, and two covers that still
// show A and B and wait for playSpecialWildIconAnimation.
void PanelInGameMask::playStartSpecialWildIconAnimation()
{
    if (!isReady())
        return;
    const HandlerSlotGame& spin = HandlerSlotGame::getInstance();
    for (const SlotGrid::Cell cell : SlotGrid::kCells) {
        const int32_t before = spin.getWildSpecialIconInfo(cell.row, cell.reel).iconId;
        // The cell named by getItemSpeciIconInfo is left uncovered, even if it has turned wild.
        const bool holdsItem = spin.isItemSpeci() && spin.getItemSpeciIconInfo() == cell;
        if (isTrigger(cell)) {
            RollSpecialIcon* trigger = coverCell(cell, kWild);
            trigger->setEffectsInfo(getCurrThemeId(), kWild);
            trigger->playSpecificAnim();
        } else if (getIconId(cell.row, cell.reel) == kWild && before != kWild && !holdsItem) {
            m_iconsToFlip.emplace_back(coverCell(cell, kWild))->setEffectsInfo(getCurrThemeId(), before, kWild);
        }
    }
}

// Lays a strip as tall as the reel from row 0 and opens it from the trigger's own row: row 0 from
// the top, row 1 from the centre, row 2 from the bottom. The table has three entries, so more rows
// would need more of them.
void PanelInGameMask::playSpecialWildLightning()
{
    using enum AnimationClipClipPanel::ALIGNMENT;
    constexpr std::array kOriginByRow{TOP, CENTER, BOTTOM};
    const Size icon = GameDefine::getIconSize(GameDefine::m_fScale);
    for (const SlotGrid::Cell cell : SlotGrid::kCells) {
        if (!isReady() || !isTrigger(cell))
            continue;
        auto* lightning = createChild<AnimationClipClipPanel>();
        lightning->setSize(icon.width, icon.height * SlotGrid::kRows);
        CoordinateUtil::setScreenPosition(lightning, m_game->getPanelRollerIconPos(0, cell.reel));
        lightning->setClipInfo(false, kOriginByRow[cell.row]);
        lightning->playClipAct(0.1f, 0.4f);
    }
}

// Must come before clear, which empties the list; the list is not emptied here.
void PanelInGameMask::playSpecialWildIconAnimation()
{
    for (RollSpecialIcon* icon : m_iconsToFlip)
        icon->playFlipCardAnim();
}

// The counter is shared by all instances and raised before use, so the first number is 1 and 0 can
// only mean that nothing was added.
int32_t PanelInGameMask::addBoostFlipIconToStage(int32_t row, int32_t reel, int32_t oldIconId, int32_t newIconId)
{
    if (!isReady())
        return 0;
    RollSpecialIcon* icon = coverCell({row, reel}, newIconId);
    icon->setId(BOOST_CHANGE_ICON);
    icon->setCustomData(++m_nBoostFlipTag);
    icon->setEffectsInfo(getCurrThemeId(), oldIconId, newIconId);
    return m_nBoostFlipTag;
}

void PanelInGameMask::playBoostChangeIconFlipAnimation(int32_t number)
{
    for (IWindow* child : getChildren()) {
        if (child->getId() != BOOST_CHANGE_ICON || child->getCustomData() != number)
            continue;
        auto* icon = static_cast<RollSpecialIcon*>(child);
        icon->playSpecificAnim();
        icon->playFlipCardAnim(act::call([this] { doBoostFlipIconEnd(); }));
    }
}

// Ends all boost covers, not just the one whose flip has finished. The reels' pictures return
// first, so no cell is left empty.
void PanelInGameMask::doBoostFlipIconEnd()
{
    if (m_game)
        m_game->showAllRollIcon();
    while (IWindow* icon = findChildById(BOOST_CHANGE_ICON)) {
        icon->setVisible(false);
        // Clearing the id ends the loop, since findChildById would otherwise return the same cover
        // again. The hidden cover stays a child until clear removes it.
        icon->setId({});
    }
}
