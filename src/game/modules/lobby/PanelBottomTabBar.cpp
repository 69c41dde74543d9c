/*
 * Runs the lobby's row of tabs: it animates the selected one, counts what is new behind each and
 * keeps two of them locked until their unlock effect has been played. A touch starts the press
 * effect; the selection itself goes through the tab control to the lobby, which calls
 * addSelectedEffect and updateCurrTitle in return. The lock has two states in HandlerMise, the
 * server's and the client's, and synchronizeClientUnlock plays an effect where the first is ahead
 * of the second. The positions recorded by bindTabs are the base of the animations, so it has to
 * run before any of them.
 */
#include "game/modules/lobby/PanelBottomTabBar.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "engine/Sprite.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/PictureUnlockFlag.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/effects/UnlockFunATL.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelBoostAndCollectionEntry.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/prop/PanelRoleInfo.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/TextColor.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/TabButton.h"

#include <utility>

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float kPressedAlpha = 0.8f;
constexpr float kSelectedScale = 1.25f;
constexpr float kMaskScale = 1.3f;
constexpr float kSelectedTextScale = 1.05f;
constexpr Point kJump{0, -20};
// The raised tab overshoots and comes back: -20 and then 5 leave it 15 from its origin.
constexpr Point kSettle{0, 5};

// Indexed by tab number in bindTabs, so the order has to be that of TAB_DEFINE.
constexpr std::array kBadgeIds{"m_PicCountTipNewlyUnlockedNormalRooms", "m_PicCountTipNewlyUnlockedSpecialRooms",
                               "m_PicCountTipTournament", "m_PicCountTipNewlyUnlockedSlotsThemes",
                               "m_PicCountTipBoostAndCollection"};

}  // namespace

std::array<PanelBottomTabBar::Gate, 2> PanelBottomTabBar::makeGates(IEventDispatcher* owner)
{
    // Tabs that are not listed here are not disabled by this bar. To lock another one, the size of
    // the array has to grow with the list.
    return {
        {{TAB_SPECIAL, UNLOCK_TYPE::SPECIAL_ROOMS, "PanelLobby:UnlockFunATL:UnlockBingoSpecial", TimeLineHandle(owner)},
         {TAB_SLOTS, UNLOCK_TYPE::SLOTS, "PanelLobby:UnlockFunATL:UnlockSlots", TimeLineHandle(owner)}}};
}

// The order matters: bindTabs reads the position of the unlock flag, the tab control needs the
// buttons that bindTabs finds, and updateBadges writes to the badges found there.
void PanelBottomTabBar::initialize(const std::array<IWindow*, TAB_COUNT>& views)
{
    m_Panel1 = requireChild("m_Panel1");
    m_PicSelected = m_Panel1->requireChild("m_PicSelected");
    m_PicSubTitle = {requireChild("m_PicSubTitle0"), requireChild("m_PicSubTitle1")};
    m_UnlockFlag = m_Panel1->requireChild<PictureUnlockFlag>("m_UnlockFlag");
    m_UnlockFlag->setVisible(false);

    m_TabBtnMask = m_Panel1->requireChild("m_TabBtnMask");
    // If the picture can't be loaded, the mask goes without its light and the bar still works.
    if (const auto light = engine::Sprite::fromFile("particles/select_light.png")) {
        light->setBlend(engine::Blend::Additive);
        m_TabBtnMask->addNode(light.get(), NODE_LAYER_FLAG_BACK | NODE_LAYER_UPDATE_POSITION);
    }
    m_Panel1->requireChild<Button>("m_TabShop")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] {
        SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE);
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_SWITCH_MODE);
    });

    bindTabs();
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        m_tabControl.addTab(m_tabs[tab].button, views[tab]);
    listenToHandlers();
    updateBadges();
}

void PanelBottomTabBar::bindTabs()
{
    for (int index = 0; index < TAB_COUNT; ++index) {
        Tab& tab = m_tabs[index];
        tab.button = m_Panel1->requireChild<TabButton>(strformat("m_TabBtn%d", index));
        tab.label = m_Panel1->requireChild<Label>(strformat("m_LblTitle%d", index));
        tab.title = requireChild(strformat("m_PicTitle%d", index));
        tab.badge = tab.button->requireChild<PictureCountTip>(kBadgeIds[index]);
        // The resting place is read before anything has moved the button, since later effects
        // start from it and return to it.
        tab.origin = tab.button->getPosition();
        tab.button->registerEvent(TouchEvent::TOUCH_EVENT_BEGIN, this, [this, index] { onTabTouched(index); });
        setTabBtnText(tab, false);
    }

    // The layout shows the second tab as it stands when selected.
    Tab& raised = m_tabs[TAB_SPECIAL];
    // The exchange stores the raised height and gives the tab the resting height of the first one.
    // If the layout has the second tab at y 5 and the first at 20, m_raisedY becomes 5 and the
    // origin's y becomes 20.
    m_raisedY = std::exchange(raised.origin.y, m_tabs[TAB_NORMAL].origin.y);
    raised.button->setPosition(raised.origin);
    // Measured from the corrected origin, so that the same offset places the flag beside either
    // locked tab.
    m_unlockFlagOffset = m_UnlockFlag->getPosition() - raised.origin;

    for (const Gate& gate : m_gates) {
        TabButton* button = m_tabs[gate.tab].button;
        // A locked tab is disabled, yet a press on it has to arrive for its unlock level to be
        // shown.
        button->setWindowState(WINDOW_STATE_TOUCH_WHILE_DISABLED, true);
        // The captured reference stays valid because the gates sit in a fixed array that lives as
        // long as the bar.
        button->registerEvent(TouchEvent::TOUCH_EVENT_PRE_BEGIN, this, [this, &gate] { onLockedTabPressed(gate); });
        button->registerEvent(TouchEvent::TOUCH_EVENT_POST_END, this, &PanelBottomTabBar::onLockedTabReleased);
    }
}

void PanelBottomTabBar::listenToHandlers()
{
    HandlerMise& mise = HandlerMise::getInstance();
    mise.registerEvent(HandlerMiseEvent::UPDATE_CLIENT_UNLOCK_INFO, this, &PanelBottomTabBar::updateClientUnLockState);
    // News of an unlock that arrives in another scene is left alone here; onEnterScreen makes the
    // same call when the player comes back.
    mise.registerEvent(HandlerMiseEvent::UPDATE_UNLOCK_INFO, this, [this] {
        if (SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::LOBBY)
            synchronizeClientUnlock();
    });
    for (const auto id : {HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_NORMAL_ROOMS_CHANGED,
                          HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_SPECIAL_ROOMS_CHANGED,
                          HandlerLobbyEvent::NUM_OF_NEWLY_UNLOCKED_TOURNAMENT_ROOMS_CHANGED})
        HandlerLobby::getInstance().registerEvent(id, this, &PanelBottomTabBar::updateBadges);
    HandlerSlotLobby::getInstance().registerEvent(HandlerSlotLobbyEvent::NUM_OF_NEWLY_UNLOCKED_THEME_CHANGED, this,
                                                  &PanelBottomTabBar::updateBadges);
    HandlerProp::getInstance().registerEvent(HandlerPropEvent::EVENT_UPDATE_PENDING_UPGRADE, this,
                                             &PanelBottomTabBar::updateBadges);
    HandlerCollection::getInstance().registerEvent(HandlerCollectionEvent::EVENT_UPDATE_NUM_COLLECTABLE_GROUPS, this,
                                                   &PanelBottomTabBar::updateBadges);
    PanelRoleInfo::getInstance().registerEvent(PanelRoleInfoEvent::OPEN_STATE_CHANGED, this,
                                               &PanelBottomTabBar::updateBadges);
}

void PanelBottomTabBar::updateBadges()
{
    using enum HandlerLobby::ROOM_TYPE;
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    m_tabs[TAB_NORMAL].badge->setCount(lobby.getNumOfNewlyUnlockedRooms(NORMAL));
    m_tabs[TAB_SPECIAL].badge->setCount(lobby.getNumOfNewlyUnlockedRooms(SPECIAL));
    m_tabs[TAB_TOURNAMENT].badge->setCount(lobby.getNumOfNewlyUnlockedRooms(TOURNAMENT));
    m_tabs[TAB_SLOTS].badge->setCount(HandlerSlotLobby::getInstance().getNumOfNewlyUnlockedThemes());

    using Entry = PanelBoostAndCollectionEntry;
    // The last tab has one badge for both modes: 3 collectable groups and a pending upgrade show
    // as 4.
    const int collections = Entry::countWaiting(Entry::MODE_COLLECTIONS);
    const int boosts = Entry::countWaiting(Entry::MODE_BOOSTS);
    LogUtil::debug("nCollections = %d, nBoosts = %d, isPending = %d", collections, boosts, boosts > 0);
    m_tabs[TAB_BOOST_AND_COLLECTION].badge->setCount(collections + boosts);
}

TabButton* PanelBottomTabBar::getTabBtn(int tab) const
{
    return tab >= 0 && tab < TAB_COUNT ? m_tabs[tab].button : nullptr;
}

void PanelBottomTabBar::updateCurrTitle(int mode)
{
    // The last tab's own title gives way to a subtitle while one of its modes is open. Mode 1
    // there hides the title and shows m_PicSubTitle1; kNoMode is -1, matches no subtitle index and
    // brings the title back.
    const int selected = m_tabControl.getCurrSelectedIndex();
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        m_tabs[tab].title->setVisible(tab == selected && (tab != TAB_BOOST_AND_COLLECTION || mode == kNoMode));
    for (int index = 0; IWindow * subtitle : m_PicSubTitle)
        subtitle->setVisible(index++ == mode);
}

void PanelBottomTabBar::onTabTouched(int tab)
{
    LogUtil::debug("touch begin");
    TabButton* button = m_tabs[tab].button;
    // A touch on the selected tab has no press effect, and on the last tab it asks for the way
    // back to the menu. A locked tab falls through both branches, as its presses are handled by
    // onLockedTabPressed.
    if (&m_tabs[tab] == m_selected) {
        if (tab == TAB_BOOST_AND_COLLECTION)
            dispatchEvent(PanelBottomTabBarEvent(PanelBottomTabBarEvent::EVENT_BACK_MENU));
    } else if (button->isEnable()) {
        // It springs back by itself when the finger slides off, in which case no selection follows.
        m_pressAct.run(act::sequence(
            UiAnimationUtil::actScaleAndAlphaWindow(button, 1, kPressedAlpha, {1, 1}, LARGE_SCALE, 3 * kFrame),
            act::waitUntil(this, [button] { return !button->isTouched(); }),
            UiAnimationUtil::actScaleAndAlphaWindow(button, kPressedAlpha, 1, LARGE_SCALE, {1, 1}, 3 * kFrame)));
    }
}

void PanelBottomTabBar::addSelectedEffect(int tab)
{
    const Tab& next = m_tabs[tab];
    // Selecting the same tab again, as the lobby does by force to go back to the menu, must not
    // replay the animation. The very first selection has no tab to lower and is raised without
    // one.
    const Tab* previous = std::exchange(m_selected, &next);
    if (previous == &next)
        return;
    setTabBtnText(next, true);
    if (previous)
        playSelAct(*previous, next);
    else
        raiseAtOnce(next);
}

void PanelBottomTabBar::setTabBtnText(const Tab& tab, bool selected)
{
    tab.label->setColorStyle(selected ? TextColor::TEXT_COLOR_WHITE : TextColor::TEXT_COLOR_YELLOW);
    tab.label->setScale(selected ? kSelectedTextScale : 1);
}

void PanelBottomTabBar::raiseAtOnce(const Tab& tab)
{
    tab.button->setPosition(tab.origin.x, m_raisedY);
    tab.button->setScale(kSelectedScale);
    m_TabBtnMask->setPosition(tab.button->getPosition());
    m_TabBtnMask->setScale(kMaskScale);
    m_PicSelected->setPosition(getHighlightPosition(tab));
}

void PanelBottomTabBar::playSelAct(const Tab& previous, const Tab& next)
{
    // The press effect drives the scale and alpha of the same button, so it has to stop before the
    // selection takes over.
    m_pressAct.cancel();
    setTabBtnText(previous, false);
    // Every tab, since an earlier effect may have been cut short.
    for (const Tab& tab : m_tabs) {
        tab.button->setPosition(tab.origin);
        tab.button->setScale(1);
        tab.button->setAlpha(1);
    }
    m_TabBtnMask->setPosition(next.origin);
    // The mask is already at the new tab but stays unseen until it fades in with the jump.
    m_TabBtnMask->setAlpha(0);

    using namespace act;
    IWindow* mask = m_TabBtnMask;
    const Point top = next.origin + kJump;
    // The first 3 frames bring the button back from its pressed look. Then the old tab shrinks and
    // the highlight slides in over 6 frames while the new tab, one frame late, jumps for 4. The
    // last 2 frames let it settle, which makes 11 in all.
    m_selectAct.run(sequence(
        UiAnimationUtil::actScaleAndAlphaWindow(next.button, kPressedAlpha, 1, LARGE_SCALE, {1, 1}, 3 * kFrame),
        combine(scaleTo(previous.button, kSelectedScale, 1, 3 * kFrame), actPicSelectMove(previous, next),
                sequence(delay(kFrame),
                         combine(moveTo(next.button, next.origin, top, 4 * kFrame),
                                 scaleTo(next.button, 1, kSelectedScale, 4 * kFrame),
                                 moveTo(mask, next.origin, top, 4 * kFrame), scaleTo(mask, 1, kMaskScale, 4 * kFrame),
                                 alphaTo(mask, 0, 1, 4 * kFrame)))),
        combine(moveBy(mask, kSettle, 2 * kFrame), moveBy(next.button, kSettle, 2 * kFrame))));
}

ActionPtr PanelBottomTabBar::actPicSelectMove(const Tab& previous, const Tab& next)
{
    // The tabs are taken to be evenly spaced. The highlight comes in from one spacing away on the
    // side of the previous tab, however far off that tab is: with a spacing of 150 and a target of
    // 450 it starts at 300 or at 600.
    const float spacing = m_tabs[1].origin.x - m_tabs[0].origin.x;
    const Point target = getHighlightPosition(next);
    const Point start = target + Point{previous.origin.x < next.origin.x ? -spacing : spacing, 0};
    // Hidden at once, because the slide starts only after the button's first 3 frames and the
    // highlight would stay at the old tab until then.
    m_PicSelected->setAlpha(0);
    return act::combine(act::moveTo(m_PicSelected, start, target, 6 * kFrame),
                        act::alphaTo(m_PicSelected, 0, 1, 3 * kFrame));
}

Point PanelBottomTabBar::getHighlightPosition(const Tab& tab) const
{
    // Centres the picture on the tab, also when it is the wider one: 190 over a tab of 150 starts
    // 20 to the left. The origin is used because the button itself may be moving.
    return {tab.origin.x + (tab.button->getSize().width - m_PicSelected->getSize().width) / 2,
            m_PicSelected->getPosition().y};
}

void PanelBottomTabBar::onEnterScreen()
{
    // The locks are brought up to date before the bar is shown.
    synchronizeClientUnlock();
    setVisible(true);
    setWindowState(WINDOW_STATE_VIRTUAL, false);
}

void PanelBottomTabBar::onExitScreen()
{
    for (Gate& gate : m_gates) {
        // Unheard, so that the effect is played again from its start.
        if (TimeLine* effect = gate.effect.get())
            effect->unregisterEvent(this);
        // As the end of the effect was not reported, the client's state stays locked and
        // synchronizeClientUnlock starts the effect again on the next entry.
        gate.effect.cancel();
    }
}

void PanelBottomTabBar::updateClientUnLockState()
{
    for (const Gate& gate : m_gates) {
        // A running effect works on the same button, label and title, and must not be disturbed.
        if (gate.effect.isActive())
            continue;
        const Tab& tab = m_tabs[gate.tab];
        // The client's state decides, so a tab that the server has opened still looks locked until
        // its effect is over.
        const bool open = HandlerMise::getInstance().getClientUnlockStateFromType(gate.type);
        tab.button->setEnable(open);
        tab.title->setEnable(open);
        tab.label->setEnable(open);
        // The selected tab keeps the white of its selection: the lobby refreshes this on every entry.
        tab.label->setColorStyle(open && &tab != m_selected ? TextColor::TEXT_COLOR_YELLOW
                                                            : TextColor::TEXT_COLOR_WHITE);
    }
}

void PanelBottomTabBar::synchronizeClientUnlock()
{
    updateClientUnLockState();
    HandlerMise& mise = HandlerMise::getInstance();
    for (Gate& gate : m_gates) {
        // An effect is due in one case: the server says open, the client does not yet, and none is
        // running. This also keeps repeated updates from starting it twice.
        if (gate.effect.isActive() || !mise.getUnlockStateFromType(gate.type) ||
            mise.getClientUnlockStateFromType(gate.type))
            continue;
        const Tab& tab = m_tabs[gate.tab];
        const auto effect =
            UnlockFunATL::createATL({.icon = tab.button, .label = tab.label, .title = tab.title}, gate.effectName);
        // The client's state changes only at the end of the effect, so an effect that was cut
        // short counts as not seen.
        atl::whenOver(*effect, this, [&mise, type = gate.type] { mise.clientUnlock(type); });
        gate.effect.run(effect);
    }
}

void PanelBottomTabBar::onLockedTabPressed(const Gate& gate)
{
    const Tab& tab = m_tabs[gate.tab];
    // Open tabs report their touches here too and are ignored. While one locked tab is held, a
    // second finger on the other changes nothing.
    if (tab.button->isEnable() || m_pressedLockedTab)
        return;
    m_pressedLockedTab = tab.button;
    // The capture brings the release back to this button even when the finger has slid off.
    // onLockedTabReleased has to undo it.
    UiSystem::getInstance().captureMouseEvent(tab.button);
    // Also while an unlock that the server has made waits to be played: a flag left as it was would show another
    // tab's level where that tab stands, or an empty flag.
    m_UnlockFlag->setUnlockLevel(HandlerMise::getInstance().getUnlockLevel(gate.type));
    m_UnlockFlag->setPosition(tab.origin + m_unlockFlagOffset);
    m_UnlockFlag->setVisible(true);
}

void PanelBottomTabBar::onLockedTabReleased()
{
    // Releases also arrive from tabs that are open, without a press having been noted.
    if (!m_pressedLockedTab)
        return;
    UiSystem::getInstance().releaseMouseEvent(std::exchange(m_pressedLockedTab, nullptr));
    m_UnlockFlag->setVisible(false);
}
