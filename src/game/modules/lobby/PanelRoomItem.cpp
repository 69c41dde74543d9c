/*
 * Fills and animates one room card of the lobby. setRoomId takes the room's state from
 * HandlerLobby and decides which parts of the card are visible; handler events later refresh only
 * the player count and the collection progress. Touches arrive through m_BtnMask and go out again
 * as events of the card, so its listeners decide what a choice leads to. postAttachedFromXml finds
 * the child windows the other methods write to, so it has to run before them.
 */
#include "game/modules/lobby/PanelRoomItem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/effects/MovieClipATL.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TextColor.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ProgressBarH.h"

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr Point kPulseScale{1.1f, 1.1f};
constexpr float kPressedAlpha = 1.2f;
// A fraction such as 0.995 already hides the progress panel, so a total that rounding leaves just
// under 1 does not keep it on screen.
constexpr float kDownloadDone = 0.99f;
constexpr int32_t kBuiltInRoomId = 1;  // Its packages ship with the game.

}  // namespace

bool PanelRoomItem::postAttachedFromXml()
{
    setWindowState(WINDOW_STATE_TOUCH_WHILE_DISABLED, true);
    m_PicTheme = requireChild<Picture>("m_PanelBg/m_PicTheme");
    m_PicTitle = requireChild<FlipPicture>("m_PicTitle");
    m_PicInfo = requireChild("m_PicInfo");
    m_LblPlayerNum = m_PicInfo->requireChild<Label>("m_LblPlayerNum");
    m_LblCollectionProgress = m_PicInfo->requireChild<Label>("m_LblCollectionProgress");
    m_PicCollection = m_PicInfo->requireChild("m_PicCollection");
    // Kept before updateCollectionProgress first narrows the panel. Later sizes and positions are
    // worked out from this rectangle, so repeated updates do not add up.
    m_wholeInfo = makeRect(m_PicInfo->getPosition(), m_PicInfo->getSize());
    m_PicComing = requireChild("m_PicComing");
    m_PicRoomFlag = requireChild<Picture>("m_PicRoomFlag");
    m_PicNoBoost = requireChild("m_PicNoBoost");
    m_PanelPreloading = requireChild("m_PanelPreloading");
    m_PbrDownloadProgress = m_PanelPreloading->requireChild<ProgressBarH>("m_PbrDownloadProgress");
    m_LblProgress = m_PanelPreloading->requireChild<Label>("m_LblProgress");
    m_PanelStars = requireChild("m_PanelStars");
    m_PicLock = m_PanelStars->requireChild<Picture>("m_PicLock");
    m_LblUnlockDes = m_PanelStars->requireChild<Label>("m_LblUnlockDes");

    m_BtnMask = requireChild<Button>("m_BtnMask");
    m_BtnMask->registerEvent(TouchEvent::TOUCH_EVENT_BEGIN, this, &PanelRoomItem::onMaskTouched);
    // Raised for locked rooms and for the card with room id 0 too, so the listener has to check
    // isUnlocked and getRoomId itself.
    m_BtnMask->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                             [this] { dispatchEvent(PanelRoomItemEvent(PanelRoomItemEvent::ICON_SELECTED)); });
    HandlerLobby::getInstance().registerEvent(HandlerLobbyEvent::EVENT_UPDATE_PLAYER_NUMBER, this,
                                              &PanelRoomItem::onPlayerNumberUpdated);
    for (const auto id :
         {HandlerCollectionEvent::EVENT_INIT_COLLECTION_LIST, HandlerCollectionEvent::EVENT_UPDATE_COLLECTION_LIST})
        HandlerCollection::getInstance().registerEvent(id, this, &PanelRoomItem::updateCollectionProgress);
    return true;
}

void PanelRoomItem::setRoomId(int32_t roomId)
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    const HandlerLobby::RoomInfo* room = lobby.findRoomInfo(roomId);
    // An id the lobby does not know is stored as 0, which makes setLoadingProgress ignore the
    // card.
    m_roomId = room ? roomId : 0;
    m_themeResId = room ? room->themeResId : 0;
    m_unlocked = !lobby.isLocked(roomId);

    m_PicComing->setVisible(roomId == 0);
    m_PicTitle->setVisible(roomId != 0);
    m_PicInfo->setVisible(roomId != 0);
    m_PicTheme->setVisible(roomId != 0);
    m_PicRoomFlag->setVisible(m_unlocked);
    m_PicRoomFlag->setPieceInfo(lobby.getRoomFlagByRoomId(roomId));
    m_PicNoBoost->setVisible(lobby.isNoBoostRoom(roomId));
    m_PicNoBoost->setEnable(m_unlocked);
    // Reads m_roomId, m_themeResId and m_unlocked, so it has to come after all three are set.
    updateLoadState();
    if (!room) {
        m_PanelStars->setVisible(false);
        return;
    }
    m_PicTheme->setPieceInfo(strformat(PieceInfoID::ICON_THEME, m_themeResId));
    // The theme id is padded to two digits: theme 7 gives "theme07_title".
    m_PicTitle->setPieceInfo(strformat("theme%02d_title", m_themeResId));
    updatePlayerNum(room->playerNum);
    updateRoomState(m_unlocked, room->unlockLevel);
    updateCollectionProgress();
}

// Enables the theme picture by the lock alone. A setThemeState(true) made before setRoomId is
// therefore overridden and has to be repeated after it.
void PanelRoomItem::updateRoomState(bool unlocked, int32_t level)
{
    if (!unlocked)
        m_LblUnlockDes->setText(strformat(locateGetTranslation("Unlocks at Lv %d"), level));
    m_PanelStars->setVisible(!unlocked);
    m_PicTheme->setEnable(unlocked);
}

// A locked room shows no progress even when its packages are missing. An unlocked one that is not
// up to date starts at 0/100, except for the built-in room, whose panel is left as it is.
void PanelRoomItem::updateLoadState()
{
    if (!m_unlocked || ThemeResMgr::getInstance().checkThemeResUpToDate(m_themeResId))
        m_PanelPreloading->setVisible(false);
    else if (m_roomId != kBuiltInRoomId)
        setLoadingProgress(0);
}

void PanelRoomItem::setLoadingProgress(float fraction)
{
    if (m_roomId == 0)
        return;
    // Cut, not rounded: 0.756 shows 75/100, and 0.985 still shows 98/100.
    const int percent = static_cast<int>(fraction * 100);
    m_PanelPreloading->setVisible(fraction < kDownloadDone);
    m_PbrDownloadProgress->setProgress(percent, 100);
    m_LblProgress->setText(strformat("%d/%d", percent, 100));
}

void PanelRoomItem::updateCollectionProgress()
{
    const int32_t collectId = HandlerLobby::getInstance().getCollectIdByRoomId(m_roomId);
    // Without a collection the panel ends where m_PicCollection begins, and is centred again in
    // its full area. With a full width of 200 at x 100 and the collection picture at 120, the
    // panel becomes 120 wide and moves to 100 + (200 - 120) / 2 = 140.
    const float width = collectId != 0 ? m_wholeInfo.width : m_PicCollection->getPosition().x;
    m_PicInfo->setSize(width, m_wholeInfo.height);
    m_PicInfo->setPosition(m_wholeInfo.x + (m_wholeInfo.width - width) / 2, m_wholeInfo.y);
    m_PicCollection->setVisible(collectId != 0);
    m_LblCollectionProgress->setVisible(collectId != 0);
    // The group can be null, in which case the label reads "None" until a collection event runs
    // this method again.
    const auto* group = HandlerCollection::getInstance().getCollectionInfoByCollectId(collectId);
    m_LblCollectionProgress->setText(group ? StringFormater::strFormatProgress(group->owned, group->total)
                                           : locateGetTranslation("None"));
}

void PanelRoomItem::onPlayerNumberUpdated(const HandlerLobbyEvent& event)
{
    // The cards all listen to the one handler, so each must pick out the event for its own room.
    if (const auto* room = HandlerLobby::getInstance().findRoomInfo(m_roomId); room && event.roomId == m_roomId)
        updatePlayerNum(room->playerNum);
}

void PanelRoomItem::updatePlayerNum(int32_t players)
{
    m_LblPlayerNum->setInt(players);
}

void PanelRoomItem::setThemeState(bool newbie)
{
    // A room that is really locked stays disabled during the guide as well. Only the picture
    // changes: isUnlocked keeps its answer.
    m_PicTheme->setEnable(m_unlocked && (!newbie || m_roomId == HandlerRoom::kNewbieRoomId));
}

void PanelRoomItem::updateBtnMaskSize()
{
    // Worked out from the scale of the moment: a card 300 wide at scale 0.8 gets a mask 240 wide.
    // Call it again after the size or the scale changes.
    m_BtnMask->setSize(getSize().width * getScale().x, getSize().height * getScale().y);
    CoordinateUtil::centerWindowToParent(m_BtnMask);
}

void PanelRoomItem::onMaskTouched()
{
    // Passes the mask's press on as one of the card, so listeners need not know the mask.
    dispatchEvent(TouchEvent(TouchEvent::TOUCH_EVENT_BEGIN));
    setAlpha(kPressedAlpha);
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelRoomItem::watchTouch);
}

/// A button hears nothing when its touch turns into a drag of the list.
void PanelRoomItem::watchTouch()
{
    if (m_BtnMask->isTouched())
        return;
    setAlpha(1);
    // Ends the polling that onMaskTouched began; the next press starts it again.
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelRoomItem::watchTouch);
}

void PanelRoomItem::showLockHint()
{
    constexpr float kPulseTime = 0.2f;
    constexpr int kBlinks = 3;

    // The pulse plays on a copy, so the lock itself keeps its scale and alpha. The copy is made on
    // the first hint and reused.
    if (!m_lockCopy)
        m_lockCopy = UiAnimationUtil::dupatePicture(m_PicLock, m_PanelStars);
    const auto paint = [this](const char* colour) {
        return act::sequence(act::call([this, colour] { m_LblUnlockDes->setColorStyle(colour); }),
                             act::delay(3 * kFrame));
    };
    // The text blinks once the pulse is over: three rounds of white and red, three frames for each
    // colour, which leave it red.
    m_lockHint.run(act::sequence(
        UiAnimationUtil::getShineAndScaleAction(m_lockCopy, 0, 1, kPulseTime, kPulseTime, 0, {1, 1}, kPulseScale),
        act::loop(kBlinks, act::sequence(paint(TextColor::TEXT_COLOR_WHITE), paint(TextColor::TEXT_COLOR_RED)))));
}

void PanelRoomItem::playHint()
{
    constexpr float kQuarterTurnTime = 0.15f;
    m_PicTitle->flipFront2Back2Front(kQuarterTurnTime);
}

engine::Ref<TimeLine> PanelRoomItem::createSelATL()
{
    auto pulse = atl::play(
        this, UiAnimationUtil::getShineAndScaleAction(this, 0, 1, 5 * kFrame, 2 * kFrame, 0, {1, 1}, kPulseScale),
        "PanelRoomItem:SelATL");
    // The pulse works on the card itself, not on a copy, so its scale and alpha are put back to 1
    // at the end.
    atl::whenOver(*pulse, this, [this] {
        setScale(1);
        setAlpha(1);
    });
    return pulse;
}

engine::Ref<TimeLine> PanelRoomItem::createPlayNowATL(engine::Ref<MovieClipParticle> clip)
{
    // The clip stays on the card because removeAtEnd is false. A caller that wants to take it off
    // later has to keep its own reference.
    return MovieClipATL::createATL({.clip = std::move(clip),
                                    .host = this,
                                    .offset = PLAY_NOW_MC_OFFSET,
                                    .removeAtEnd = false,
                                    .nodeFlags = Effect::kFollowing});
}
