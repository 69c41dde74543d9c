/*
 * Shows the rooms of one type as a carousel of icons and turns a tap on an icon into events for
 * entering its room. A new type, a new room list or a changed unlock state refills the carousel
 * and rewinds it to page 0. Scrolling acts in two stages: a chosen page starts loading its
 * background and hides the play-now clip, and a reached page brings the clip back and asks for
 * player numbers. A tap on an unlocked room sends MENU_START_SELECTED at once and MENU_SELECTED
 * after the icon's animation.
 */
#include "game/modules/lobby/PanelRoomInfoList.h"

#include "base/LogUtil.h"
#include "game/effects/MovieClipParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

#include <cmath>

namespace {

constexpr float kOverScroll = 200;
constexpr float kScrollTime = 0.4f;
constexpr int kDragThreshold = 40;
// Shared by the neighbours' fade and the middle icon's flip, so that both end together.
constexpr float kSlideTime = 7 * GameDefine::SWF_FRAME_TIME;
constexpr std::chrono::seconds kPlayerNumInterval{10};

}  // namespace

PanelRoomInfoList::PanelRoomInfoList() = default;
PanelRoomInfoList::~PanelRoomInfoList() = default;

bool PanelRoomInfoList::postAttachedFromXml()
{
    // This comes first because the handlers registered below work through m_carousel.
    bindCarousel();
    for (const auto& [id, step] : {std::pair{"m_BtnPre", -1}, std::pair{"m_BtnNext", 1}}) {
        requireChild<Button>(id)->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, step] {
            m_carousel.scrollToPage(m_carousel.getPage() + step);
            SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
        });
    }

    HandlerLobby& lobby = HandlerLobby::getInstance();
    lobby.registerEvent(HandlerLobbyEvent::ROOM_LIST_UPDATE, this, &PanelRoomInfoList::initRoomList);
    lobby.registerEvent(HandlerLobbyEvent::UPDATE_THEME_UNLOCK_STATE, this, &PanelRoomInfoList::initRoomList);
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED, this,
                                             &PanelRoomInfoList::onLevelUpdated);
    PreLoadingMgr::getInstance().registerEvent(PreLoadingMgrEvent::LOADING_PROGRESS, this,
                                               &PanelRoomInfoList::onLoadingProgress);
    return true;
}

void PanelRoomInfoList::bindCarousel()
{
    auto* container = requireChild<ScrollContainer>("m_Container");
    m_carousel.bind(*container, *container->requireChild("m_ThemeIconTemplate"),
                    *container->requireChild("m_PanelCoorH"));
    container->setMaxScrollXOffset(kOverScroll);
    container->setScrollDuration(kScrollTime);
    container->setActMoveOffset(kDragThreshold);

    container->registerEvent(ScrollEvent::SCROLL_CHANGE, this, &PanelRoomInfoList::internalUpdateView);
    container->registerEvent(ScrollEvent::SCROLL_READY_SCROLL, this,
                             [] { SoundMgr::getInstance().playSfx(SoundConfig::SFX_SELECT_ROOM); });
    m_carousel.registerEvent(CarouselEvent::PAGE_CHOSEN, this, &PanelRoomInfoList::onPageChosen);
    m_carousel.registerEvent(CarouselEvent::PAGE_REACHED, this, &PanelRoomInfoList::onPageReached);
}

void PanelRoomInfoList::setRoomType(HandlerLobby::ROOM_TYPE type)
{
    // Setting the same type again neither refills nor rewinds the list.
    if (assignIfChanged(m_roomType, type))
        initRoomList();
}

void PanelRoomInfoList::initRoomList()
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    const int rooms = lobby.getNumRooms(m_roomType);
    LogUtil::debug("current numThemes = %d", rooms);

    // One or two rooms stand alone, while none or at least three get an extra icon at the end: 0
    // rooms give 1 icon, 2 give 2, and 3 give 4.
    const bool endsInPlaceholder = rooms == 0 || rooms >= 3;
    m_carousel.setItemCount(rooms + (endsInPlaceholder ? 1 : 0), [this](PanelRoomItem& item) {
        item.registerEvent(PanelRoomItemEvent::ICON_SELECTED, this, &PanelRoomInfoList::onIconSelected);
    });
    for (int index = 0; PanelRoomItem * item : m_carousel.getItems()) {
        const HandlerLobby::RoomInfo* room = lobby.getRoomInfo(index++, m_roomType);
        // An index without a room gets id 0, which marks the placeholder for the other methods.
        item->setRoomId(room ? room->roomId : 0);
    }
    // The rewind comes before the two updates, since showPlayNow works on the icon of the current
    // page.
    m_carousel.scrollToPage(0);
    internalUpdateView();
    showPlayNow();
}

void PanelRoomInfoList::onLevelUpdated()
{
    // Giving an icon its own id again refreshes it in place, so the player keeps the page that
    // initRoomList would rewind.
    for (PanelRoomItem* item : m_carousel.getItems())
        item->setRoomId(item->getRoomId());
}

void PanelRoomInfoList::onLoadingProgress(const PreLoadingMgrEvent& event)
{
    if (GameDefine::checkClientRoomType(event.currentId) != GameDefine::CLIENT_ROOM_TYPE::SLOT)
        setThemeResLoadingProgress(event.themeResId, event.progress);
}

void PanelRoomInfoList::setThemeResLoadingProgress(int32_t themeResId, float fraction)
{
    // The loop does not stop at the first match, so rooms that share a theme resource all show its
    // progress.
    for (PanelRoomItem* item : m_carousel.getItems()) {
        if (item->getThemeResId() == themeResId)
            item->setLoadingProgress(fraction);
    }
}

PanelRoomItem* PanelRoomInfoList::findRoomIcon(int32_t roomId) const
{
    const auto items = m_carousel.getItems();
    const auto found = std::ranges::find(items, roomId, &PanelRoomItem::getRoomId);
    // Id 0 belongs to the placeholder, so looking for it gives null even when such an icon exists.
    return roomId != 0 && found != items.end() ? *found : nullptr;
}

// Runs on each scroll change and after a refill. Setting the alpha to 1 also ends the transparency
// that a slide-out leaves on the neighbours, and the button masks are resized after the scale has
// changed.
void PanelRoomInfoList::internalUpdateView()
{
    for (PanelRoomItem* item : m_carousel.rescale()) {
        item->setAlpha(1);
        item->updateBtnMaskSize();
    }
}

void PanelRoomInfoList::onPageChosen(const CarouselEvent& event)
{
    // A list also rewinds out of sight, when a room is unlocked; the background is then somebody else's.
    if (isVisible() && SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::LOBBY)
        setNextThemeBgRes(event.page);
    // Stands outside the condition, so the clip also goes when a hidden list rewinds.
    hidePlayNow();
}

void PanelRoomInfoList::onPageReached()
{
    showPlayNow();
    requestUpdateRoomPlayerNum();
}

void PanelRoomInfoList::showPlayNow()
{
    // The clip is taken off its old icon first, because there is one clip for the whole list. If
    // the current icon is locked or a selection is playing, none is shown afterwards.
    hidePlayNow();
    if (!m_playNowClip)
        m_playNowClip = MovieClipParticle::create("movie_clips/playnow.xml");
    if (PanelRoomItem* item = m_carousel.getCurrentItem(); item && item->isUnlocked() && !isPlayingSelAct())
        m_playNow.run(item->createPlayNowATL(m_playNowClip));
}

void PanelRoomInfoList::hidePlayNow()
{
    // The action that uses the clip is cancelled before the clip is stopped and unbound. The clip
    // itself is kept for the next icon.
    m_playNow.cancel();
    if (m_playNowClip) {
        m_playNowClip->stop();
        m_playNowClip->bindToWindow(nullptr);
    }
}

void PanelRoomInfoList::setNextThemeBgRes(int page)
{
    LogUtil::debug("updateCurrThemeBgRes page = %d", page);
    // The placeholder has no room, so reaching it leaves the background as it was.
    if (const PanelRoomItem* item = getRoomIcon(page); item && item->getRoomId() != 0)
        PanelThemeBg::getInstance().startLoadingThemeBg(item->getThemeResId(), true);
}

void PanelRoomInfoList::requestUpdateRoomPlayerNum()
{
    // Scrolling quickly must not send a request per page. After a request at 100 s, a page reached
    // at 107 s sends nothing, and one reached at 110 s may send again.
    if (Clock::monotonic() - m_lastPlayerNumRequest < kPlayerNumInterval)
        return;
    std::vector<int32_t> roomIds;
    // Asks for the current page and its two neighbours; a step that finds no icon is skipped, as
    // can happen at either end.
    for (const int step : {-1, 0, 1}) {
        if (const PanelRoomItem* item = getRoomIcon(m_carousel.getPage() + step))
            roomIds.push_back(item->getRoomId());
    }
    if (roomIds.empty())
        return;
    // The time is noted only when a request goes out, so an empty list does not start the
    // interval.
    m_lastPlayerNumRequest = Clock::monotonic();
    HandlerLobby::getInstance().requestPlayerNumber(roomIds);
}

void PanelRoomInfoList::playHint()
{
    if (PanelRoomItem* item = m_carousel.getCurrentItem())
        item->playHint();
}

// Marking the icons and blocking the horizontal scroll go together, and passing false undoes both.
void PanelRoomInfoList::showNewbiePanel(bool shown)
{
    for (PanelRoomItem* item : m_carousel.getItems())
        item->setThemeState(shown);
    m_carousel.getContainer().setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, !shown);
    // The guide's mask has its hole in the middle.
    const int page = m_carousel.indexOf(findRoomIcon(HandlerRoom::kNewbieRoomId));
    // The scroll is left out when the guide's room is not in this list or already stands in the
    // middle.
    if (shown && page >= 0 && page != m_carousel.getPage())
        m_carousel.scrollToPage(page);
}

void PanelRoomInfoList::onIconSelected(IEvent& event)
{
    // The cast holds because initRoomList registers this handler on PanelRoomItem objects only.
    auto* item = static_cast<PanelRoomItem*>(event.getEventDispatcher());
    // While the guide runs, taps on other rooms are dropped here, before anything is selected or
    // announced.
    if (HandlerNewbie::getInstance().isNewbieHelp() && item->getRoomId() != HandlerRoom::kNewbieRoomId) {
        LogUtil::error("Enter Room Error, HandlerNewbie::getInstance().isNewbieHelp() = %d, pIcon->getRoomId() = %d",
                       true, item->getRoomId());
        return;
    }
    const HandlerRoom& room = HandlerRoom::getInstance();
    // A second tap during the animation or while a room is being entered must not announce another
    // room.
    if (isPlayingSelAct() || room.isEnteredRoom() || room.isEnteringRoom()) {
        LogUtil::error("Enter Room Error, HandlerRoom::getInstance().isEnteredRoom() = %d "
                       "HandlerRoom::getInstance().isEnteringRoom() = %d",
                       room.isEnteredRoom(), room.isEnteringRoom());
        return;
    }
    setSelectedRoomSprite(*item);
}

// Takes the same way as a tap but without the checks of onIconSelected. An id that no icon has
// does nothing.
void PanelRoomInfoList::setSelectedRoom(int32_t roomId)
{
    if (PanelRoomItem* item = findRoomIcon(roomId))
        setSelectedRoomSprite(*item);
}

void PanelRoomInfoList::setSelectedRoomSprite(PanelRoomItem& item)
{
    m_selected = &item;
    // Compared before scrolling, because the answer is needed again below for the delay.
    const bool scrolls = getSelectedRoomIndex() != m_carousel.getPage();
    if (scrolls)
        m_carousel.scrollToPage(getSelectedRoomIndex());

    // A locked room is still scrolled to the middle, but it sends no event and only shows its
    // hint.
    if (!item.isUnlocked()) {
        item.showLockHint();
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
        return;
    }
    dispatchEvent(PanelRoomInfoListEvent(PanelRoomInfoListEvent::MENU_START_SELECTED, item.getRoomId()));
    // The animation waits for the scroll: a tap on a neighbour delays it by 0.4 s, a tap on the
    // middle icon by nothing.
    playSelectedAct(item, scrolls ? kScrollTime : 0);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_ENTER_ROOM);
}

void PanelRoomInfoList::playSelectedAct(PanelRoomItem& item, float delay)
{
    // The id is copied now, so the event names the tapped room even if the icon is given another
    // one before the animation ends.
    const auto announce = [this, roomId = item.getRoomId()] {
        dispatchEvent(PanelRoomInfoListEvent(PanelRoomInfoListEvent::MENU_SELECTED, roomId));
    };
    auto flow = atl::group("PanelRoomInfoList:playSelectedAct:PlayNow");
    flow->then(item.createSelATL());
    flow->then(atl::call(this, announce, "PanelRoomInfoList:playSelectedAct:PlayNow:dispatchevent"));
    m_selectedAct.run(flow, delay);
}

// Turns angles in radians into the look of a rotation: 0 gives full size, PI / 3 half size, and PI
// / 2 an icon seen edge-on with no width or height. restoreCurrItem puts the icon back.
void PanelRoomInfoList::setCurrItemScale(float angleX, float angleY)
{
    if (PanelRoomItem* item = m_carousel.getCurrentItem())
        item->setScale(std::cos(angleX), std::cos(angleY));
}

void PanelRoomInfoList::restoreCurrItem()
{
    if (PanelRoomItem* item = m_carousel.getCurrentItem()) {
        item->setScale(1);
        item->setAlpha(1);
    }
}

// Only the two neighbours fade; the middle icon is left to the caller. The actions are added to
// the caller's combine and not started here.
void PanelRoomInfoList::playSlideOutAct(ActionCombine& combine)
{
    addSlideOutAct(combine, m_carousel.getPage() - 1, false);
    addSlideOutAct(combine, m_carousel.getPage() + 1, false);
}

void PanelRoomInfoList::playSlideInAct(ActionCombine& combine)
{
    addSlideOutAct(combine, m_carousel.getPage() - 1, true);
    addSlideOutAct(combine, m_carousel.getPage() + 1, true);
    if (PanelRoomItem* item = m_carousel.getCurrentItem()) {
        // Starts the middle icon at no size but full alpha, so that it stays unseen until the flip
        // opens it.
        item->setScale(0);
        item->setAlpha(1);
        combine.addAction(std::make_unique<ActionFlip>(item, 0, ActionFlip::PI / 2, 0, 0, 0, kSlideTime));
        showPlayNow();
    }
}

// Serves both directions, with in playing the fade backwards. At a neighbour scale of 0.8, going
// out shrinks from 0.8 to 0.4 while alpha falls from 1 to 0, and coming in reverses both.
void PanelRoomInfoList::addSlideOutAct(ActionCombine& combine, int index, bool in)
{
    PanelRoomItem* item = getRoomIcon(index);
    // At the first or last page one neighbour may be missing, and then no action is added for it.
    if (!item)
        return;
    const float scale = m_carousel.getNeighbourScale();
    const Point shown{scale, scale};
    const Point gone{scale / 2, scale / 2};
    combine.addAction(in ? UiAnimationUtil::actScaleAndAlphaWindow(item, 0, 1, gone, shown, kSlideTime)
                         : UiAnimationUtil::actScaleAndAlphaWindow(item, 1, 0, shown, gone, kSlideTime));
}
