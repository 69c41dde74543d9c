/*
 * Decides whether a box shows at once or waits its turn. NORMAL boxes bypass the queue; the others
 * enter it even when shown at once, so an entry means a turn not yet ended. removeShowMsgBox ends
 * a turn and starts the next, and showDelayPopUpMsgBox starts one that was held back.
 */
#include "game/modules/msg_box/MsgBoxMgr.h"

#include "base/LogUtil.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/scene/SceneMgr.h"

#include <algorithm>

namespace {

/// Whether the player is in the middle of something that a box would spoil.
bool isPlaying()
{
    return HandlerGame::getInstance().isGameStart() || HandlerTheme::getInstance().isFreeSpinState() ||
           HandlerMiniGame::getInstance().isInMiniGame();
}

}  // namespace

MsgBoxMgr& MsgBoxMgr::getInstance()
{
    static MsgBoxMgr instance;
    return instance;
}

bool MsgBoxMgr::cannotPopUpMsgBox(MSGBOX_TYPE type)
{
    // LEVEL_UP and UNLOCK wait while a game, free spins or a mini game runs, COMPENSATION while
    // the loading scene is current. Other types are never held here.
    switch (type) {
    case MSGBOX_TYPE::LEVEL_UP:
    case MSGBOX_TYPE::UNLOCK: return isPlaying();
    case MSGBOX_TYPE::COMPENSATION: return SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::LOADING;
    default: return false;
    }
}

bool MsgBoxMgr::mayShowNow(MSGBOX_TYPE type) const
{
    // This must be asked before the box is enqueued, or its own entry would block it. Of two boxes
    // added in a row, the second finds one entry and waits.
    return type == MSGBOX_TYPE::NORMAL || (m_queue.empty() && !cannotPopUpMsgBox(type));
}

MsgBoxBase* MsgBoxMgr::findQueued(MSGBOX_TYPE type) const
{
    const auto found = std::ranges::find(m_queue, type, &MsgBoxBase::getMsgBoxType);
    return found == m_queue.end() ? nullptr : *found;
}

void MsgBoxMgr::enqueue(MsgBoxBase& box)
{
    if (box.getMsgBoxType() == MSGBOX_TYPE::NORMAL)
        return;
    m_queue.push_back(&box);
    LogUtil::debug("MsgBoxSize = %d", m_queue.size());
}

void MsgBoxMgr::removeShowMsgBox(MsgBoxBase& box)
{
    LogUtil::debug("removeShowMsgBox boxType = %d", static_cast<uint32_t>(box.getMsgBoxType()));
    if (box.getMsgBoxType() == MSGBOX_TYPE::NORMAL || m_queue.empty())
        return;

    // Only the first entry of this box goes, so its later turns remain. It is closed before the
    // next is shown, because the next may be the same box.
    if (const auto ended = std::ranges::find(m_queue, &box); ended != m_queue.end()) {
        m_queue.erase(ended);
        box.close();
    }
    if (const auto next = std::ranges::find_if(m_queue, &MsgBoxBase::isAutoPopUp); next != m_queue.end())
        (*next)->specialShow();
    // Boxes of other types may still be waiting when this is sent.
    if (isNotAboutLevelUpMsgbox())
        dispatchEvent(MsgBoxMgrEvent(MsgBoxMgrEvent::NOT_ABOUT_LEVEL_MSGBOX));
    LogUtil::debug("after remove dqShowMsgBox size = %d", m_queue.size());
}

bool MsgBoxMgr::showDelayPopUpMsgBox(MSGBOX_TYPE type)
{
    MsgBoxBase* box = findQueued(type);
    if (!box || cannotPopUpMsgBox(type))
        return false;
    // The box keeps its entry while shown; removeShowMsgBox takes it out.
    box->specialShow();
    return true;
}
