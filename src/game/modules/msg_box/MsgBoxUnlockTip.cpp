/*
 * Shows one waiting unlock notice at each showing and can take the player to what was unlocked.
 * Notices queue up in m_pending; onShow takes the oldest, fills the upper half from it and the
 * lower half with whatever opens next. Play Now fixes the target, finishes the box, and jumps at
 * once from the lobby or after the current room or theme has been left. That wait lives in
 * listeners on other objects, and stopWaitingToJump must remove them whenever the jump happens or
 * is given up.
 */
#include "game/modules/msg_box/MsgBoxUnlockTip.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/HandlerThemeEvent.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/Placeholder.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

namespace {

// Divides the resource ids: 1000 is still a bingo room, 1001 is the first slot.
constexpr int32_t kFirstSlotResId = 1001;
constexpr int32_t kNextUnlockKey = 0;  ///< The entry of config/unlockInfo.xml that words the last line.

// Only turns a picture on; the callers first hide both pictures of the pair, as a previous notice
// may have left the other one visible.
void showPiece(Picture& picture, const char* pattern, int32_t resId)
{
    picture.setPieceInfo(strformat(pattern, resId));
    picture.setVisible(true);
}

}  // namespace

bool MsgBoxUnlockTip::onInitialized()
{
    m_PanelMask = requireChild("m_PanelMask");
    m_LblUnlockDes = requireChild<Label>("m_LblUnlockDes");
    m_LblNextUnlockDes = requireChild<Label>("m_LblNextUnlockDes");
    m_PicUnlockSlot = requireChild<Picture>("m_PicUnlockSlot");
    m_PicUnlockBingo = requireChild<Picture>("m_PicUnlockBingo");
    m_PicNextUnlcoBingo = requireChild<Picture>("m_PicNextUnlcoBingo");
    m_PicNextUnlockSlot = requireChild<Picture>("m_PicNextUnlockSlot");
    requireChild<Button>("m_BtnPlayNow")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxUnlockTip::onBtnPlayNowClicked);
    requireChild<Button>("m_BtnBack")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxUnlockTip::onBtnCloseClicked);
    // Notices and a pending jump belong to the role that was playing, so a newly initialized role
    // starts without them.
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this, [this] {
        m_pending.clear();
        stopWaitingToJump();
    });
    return true;
}

void MsgBoxUnlockTip::announce(int32_t id)
{
    if (!hasInstance())
        return;
    MsgBoxUnlockTip& box = getInstance();
    // The notice goes in before the box is queued, so that a showing that starts at once finds it.
    box.setupUi(UNLOCK_TYPE::THEME, id);
    // The captured reference is to the shared instance, not to a local, so it stays valid after
    // this method returns.
    MsgBoxMgr::getInstance().addShowMsgBox(box, &box, [&box] { MsgBoxMgr::getInstance().removeShowMsgBox(box); });
}

bool MsgBoxUnlockTip::isAutoPopUp() const
{
    return HandlerGame::getInstance().getCardRewardRemainCnt() <= 0;
}

void MsgBoxUnlockTip::onShow()
{
    m_PanelMask->setVisible(true);
    if (m_pending.empty())
        return;
    // Copied, because pop_front destroys the element.
    const UNLOCK_INFO_tag notice = m_pending.front();
    m_pending.pop_front();
    // An INFO_KEY notice is used up here without changing the texts or pictures.
    if (notice.kind != UNLOCK_TYPE::THEME)
        return;
    showUnlocked(notice.id);
    // Without that entry the lower half keeps what it showed before.
    if (const auto* tip = HandlerRoom::getInstance().getUnlockTip(kNextUnlockKey))
        showNextUnlock(tip->baseDesc);
}

void MsgBoxUnlockTip::showUnlocked(int32_t id)
{
    // Remembered for Play Now, which has no other link to the notice on the screen.
    m_targetId = id;
    m_PicUnlockSlot->setVisible(false);
    m_PicUnlockBingo->setVisible(false);
    if (const int32_t resId = HandlerLobby::getInstance().getThemeResId(id); resId < kFirstSlotResId) {
        showPiece(*m_PicUnlockBingo, PieceInfoID::UNLOCK_BINGO_ID, resId);
        m_LblUnlockDes->setText(locateGetTranslation("New Bingo unlocked"));
    } else {
        showPiece(*m_PicUnlockSlot, PieceInfoID::UNLOCK_SLOT_ID, resId);
        m_LblUnlockDes->setText(locateGetTranslation("New Slot unlocked"));
    }
}

void MsgBoxUnlockTip::showNextUnlock(const std::string& pattern)
{
    // The pattern's placeholders are filled from the name first and the level second.
    const auto describe = [&](const std::string& name, int64_t level) {
        m_LblNextUnlockDes->setText(fillPlaceholders(pattern, {name, std::to_string(level)}));
    };
    const HandlerSlotLobby& slots = HandlerSlotLobby::getInstance();
    const auto* room = HandlerLobby::getInstance().getNextUnlockedRoomInfo();
    const auto* slot = slots.findThemeInfo(slots.getMinLockedThemeId(HandlerSlotLobby::LOCK_TYPE::ANY));

    m_PicNextUnlcoBingo->setVisible(false);
    m_PicNextUnlockSlot->setVisible(false);
    // The lower unlock level wins and a tie goes to the slot: a room at level 10 beats a slot at
    // 12, but at 12 and 12 the slot is shown. A missing candidate leaves the place to the other.
    if (room && (!slot || room->unlockLevel < slot->theme.unlockLevel)) {
        showPiece(*m_PicNextUnlcoBingo, PieceInfoID::UNLOCK_BINGO_ID, room->themeResId);
        describe(HandlerRoom::getInstance().getRoomNameById(room->roomId), room->unlockLevel);
    } else if (slot) {
        showPiece(*m_PicNextUnlockSlot, PieceInfoID::UNLOCK_SLOT_ID, slot->theme.resourceId);
        describe(HandlerTheme::getInstance().getThemeNameFromId(slot->theme.themeId), slot->theme.unlockLevel);
    } else {
        // Nothing is left to unlock, so the pattern is not used.
        m_LblNextUnlockDes->setText(locateGetTranslation("More theme coming soon"));
    }
}

void MsgBoxUnlockTip::onBtnCloseClicked()
{
    finish(MsgBoxEvent::BUTTON::CLOSE);
    // Closing also gives up a jump still waiting from an earlier Play Now.
    stopWaitingToJump();
}

void MsgBoxUnlockTip::onBtnPlayNowClicked()
{
    m_jumpTarget = m_targetId;  // Finishing may put the next notice into the box.
    finish(MsgBoxEvent::BUTTON::CLOSE);
    // Zero means that no unlocked theme has been shown yet; the jump itself needs the lobby panel.
    if (m_jumpTarget == 0 || !PanelLobby::isInitialized())
        return;

    HandlerRoom& room = HandlerRoom::getInstance();
    HandlerTheme& theme = HandlerTheme::getInstance();
    // Leaving a room takes time, so the jump waits for the scene switch to end. The listener is
    // added only when the request was accepted.
    if (room.isEnteredRoom()) {
        if (room.requestLeaveRoom(room.getCurrRoomId()))
            SceneSwitchAct::getInstance().registerEvent(SceneSwitchActEvent::SWITCH_ACT_STOP, this,
                                                        &MsgBoxUnlockTip::onSwitchActStop);
    } else if (theme.isEnteredGame()) {
        // A slot theme reports its own departure, so here the jump follows that event and not the
        // scene switch.
        if (theme.requestLeaveTheme(theme.getCurrThemeId()))
            theme.registerEvent(HandlerThemeEvent::LEAVE_THE_THEME, this, &MsgBoxUnlockTip::jump);
    } else {
        jump();
    }
}

void MsgBoxUnlockTip::onSwitchActStop(const SceneSwitchActEvent& event)
{
    // A switch that ends anywhere but in the lobby abandons the jump.
    if (event.to == SCENE_IDS::LOBBY)
        jump();
    else
        stopWaitingToJump();
}

void MsgBoxUnlockTip::jump()
{
    // The listeners go first, so that a later departure or scene switch does not repeat the jump.
    stopWaitingToJump();
    PanelLobby::getInstance().jumpToRoomId(m_jumpTarget);
}

void MsgBoxUnlockTip::stopWaitingToJump()
{
    // The listener for a new role is on HandlerRole and stays in place.
    HandlerTheme::getInstance().unregisterEvent(this);
    // Play Now listens to the scene switch only when the lobby panel exists, so the same test
    // guards the removal.
    if (PanelLobby::isInitialized())
        SceneSwitchAct::getInstance().unregisterEvent(this);
}
