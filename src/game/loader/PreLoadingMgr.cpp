/*
 * Works through a queue of room and slot theme ids and downloads the missing packages of one id at
 * a time through a single batch. A change in either lobby rebuilds the queue and starts the batch
 * if it is idle. When a batch succeeds, the next id is started from a scheduled update, until no
 * queued id has anything to fetch. The batch's progress is passed on as this manager's own event,
 * with the current id added.
 */
#include "game/loader/PreLoadingMgr.h"

#include "base/Constants.h"
#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/loader/LoaderEvents.h"
#include "game/loader/ThemePackages.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxError.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "ui/UiSystem.h"

#include <algorithm>

namespace {

// Rooms and slot themes share one id space: ids from here up are looked up in the slot lobby,
// lower ones in the room lobby.
constexpr int32_t kLowestSlotThemeId = 1000;
/// The one theme that brings the packages which all slot themes share.
constexpr int32_t kFirstSlotThemeId = 1001;

std::vector<std::string> findSlotPackages(const MsgSlotThemeList::CNetThemeInfo& info)
{
    using namespace ThemePackages;
    // Theme and sound go by the resource id, mini game and script by the mini game id; the two
    // need not be equal.
    std::vector packages{fileId(theme(info.resourceId)), fileId(sound(info.resourceId)),
                         fileId(miniGame(info.miniGameId)), fileId(script(info.miniGameId))};
    if (info.themeId == kFirstSlotThemeId)
        packages.insert(packages.end(), BASE_PACKAGES_SLOT.begin(), BASE_PACKAGES_SLOT.end());
    return packages;
}

/// The file ids of what a room or a slot theme needs.
std::vector<std::string> findPackages(int32_t id)
{
    using namespace ThemePackages;
    if (id >= kLowestSlotThemeId) {
        const auto* slot = HandlerSlotLobby::getInstance().findThemeInfo(id);
        // An id that its lobby does not know yields no packages, and the queue then passes over
        // it.
        return slot ? findSlotPackages(slot->theme) : std::vector<std::string>();
    }
    // Unlike a slot theme, a room has no script package in its list.
    if (const auto* room = HandlerLobby::getInstance().findRoomInfo(id))
        return {fileId(theme(room->themeResId)), fileId(sound(room->themeResId)), fileId(miniGame(room->miniGameId))};
    return {};
}

void showFailure(const std::string& fileId, int32_t code)
{
    const std::string title = locateGetTranslation("Failed to access to storage");
    // A failure on the host's side gets a text about device storage; other codes are shown as a
    // number with the reason looked up for them.
    if (code == LoadResult::kHostFailed) {
        const char* text = locateGetTranslation("writing file %s failed.\ncan not access your device storage, please "
                                                "make sure you have the sd-card inserted and accessable!");
        MsgBoxCommon& box = MsgBoxCommon::getInstance();
        box.setupUi(strformat(text, fileId), title, MsgBoxCommon::kOk);
        box.showUnheard();
        return;
    }
    const std::string reason = HandlerMise::getInstance().getErrorStr(HandlerMise::ERROR_KIND::LOAD, code);
    MsgBoxError& box = MsgBoxError::getInstance();
    box.setupUi(title, strformat(locateGetTranslation("Error ID #%d"), code),
                strformat(locateGetTranslation("Can not download file %s."), fileId) + "\r\n" + reason);
    box.showUnheard();
}

}  // namespace

PreLoadingMgr& PreLoadingMgr::getInstance()
{
    static PreLoadingMgr instance;
    return instance;
}

bool PreLoadingMgr::initialize()
{
    m_batch.registerEvent(BatchLoaderEvent::DOWNLOAD_PROGRESS, this, &PreLoadingMgr::onBatchProgress);
    m_batch.registerEvent(BatchLoaderEvent::DOWNLOAD_COMPLETE, this, &PreLoadingMgr::onBatchComplete);
    // Both lobbies lead to the same full rebuild, since the queue mixes their ids.
    for (const auto id : {HandlerLobbyEvent::ROOM_LIST_UPDATE, HandlerLobbyEvent::UPDATE_THEME_UNLOCK_STATE})
        HandlerLobby::getInstance().registerEvent(id, this, &PreLoadingMgr::startPreLoading);
    for (const auto id : {HandlerSlotLobbyEvent::THEME_LIST_UPDATE, HandlerSlotLobbyEvent::UPDATE_THEME_UNLOCK_STATE})
        HandlerSlotLobby::getInstance().registerEvent(id, this, &PreLoadingMgr::startPreLoading);
    return true;
}

bool PreLoadingMgr::reset()
{
    m_currentId = m_currentThemeResId = m_lastFinishedId = 0;
    m_batch.reset();
    m_queue.clear();
    return true;
}

void PreLoadingMgr::startPreLoading()
{
    // The queue is replaced even while a batch runs. That batch carries on undisturbed, and the
    // new queue is used once it has succeeded.
    updatePreLoadingQueue();
    internalStartPreLoading();
}

void PreLoadingMgr::updatePreLoadingQueue()
{
    m_queue.clear();
    LogUtil::debug("pre loading queue reset");

    HandlerLobby& lobby = HandlerLobby::getInstance();
    // Zero stands for no locked room, which enqueue ignores.
    int32_t firstLockedRoom = 0;
    for (const auto& room : lobby.getRoomInfo()) {
        if (!lobby.isLocked(room.roomId))
            enqueue(room.roomId);
        else if (firstLockedRoom == 0)
            firstLockedRoom = room.roomId;
    }
    const HandlerSlotLobby& slots = HandlerSlotLobby::getInstance();
    for (int32_t index = 0; index < slots.getNumThemes(); ++index) {
        if (const int32_t themeId = slots.getNextThemeIdFromIndex(index); slots.isUnlocked(themeId))
            enqueue(themeId);
    }
    // Locked entries go last so that they do not delay what the player can already enter. With
    // room 1 open, rooms 2 and 3 locked, slot theme 1001 open and 1002 the lowest locked one, the
    // queue becomes 1, 1001, 1002, 2.
    enqueue(slots.getMinLockedThemeId(HandlerSlotLobby::LOCK_TYPE::ANY));
    enqueue(firstLockedRoom);
}

void PreLoadingMgr::enqueue(int32_t id)
{
    if (id == 0)
        return;
    LogUtil::debug("pre loading queue %d", id);
    m_queue.push_back(id);
}

int32_t PreLoadingMgr::findNextUnloadedThemeId()
{
    // This drops the files of the previous theme, which would otherwise count towards the next
    // one. It also cancels whatever the batch is doing, so the caller must first check that it is
    // idle.
    m_batch.reset();
    while (!m_queue.empty()) {
        const int32_t id = m_queue.front();
        m_queue.pop_front();
        for (const std::string& fileId : findPackages(id))
            m_batch.addOutdatedFile(fileId);
        // An id whose packages are all up to date leaves the batch empty and is dropped from the
        // queue for good.
        if (m_batch.getNumFiles() > 0)
            return id;
    }
    return 0;
}

void PreLoadingMgr::internalStartPreLoading()
{
    // List changes can arrive in the middle of a download; going on here would reset the running
    // batch.
    if (m_batch.isDownloading())
        return;
    m_currentId = findNextUnloadedThemeId();
    if (m_currentId == 0)
        return;
    LogUtil::debug("pre loader started ********** %d", m_currentId);
    m_currentThemeResId = HandlerLobby::getInstance().getThemeResId(m_currentId);
    LogUtil::debug("number of files to load %d", m_batch.getNumFiles());
    m_batch.startDownload();
}

void PreLoadingMgr::onBatchProgress(BatchLoaderEvent& batchEvent)
{
    PreLoadingMgrEvent event;
    event.currentId = m_currentId;
    event.themeResId = m_currentThemeResId;
    event.progress = batchEvent.progress;
    dispatchEvent(event);
}

void PreLoadingMgr::onBatchComplete(BatchLoaderEvent& event)
{
    if (!event.allFilesDownloadingSuccess) {
        // Nothing is scheduled on this path, so the ids still queued wait for the next call of
        // startPreLoading.
        showFailure(event.fileId, event.failedCode);
        return;
    }
    // The finished id is recorded and the current one cleared in one step, so between two themes
    // the manager reports none as current.
    m_lastFinishedId = std::exchange(m_currentId, 0);
    m_currentThemeResId = 0;
    // Starting the next theme resets the batch, whose completion event is still being handled
    // here, so the start is put off to an update.
    UiSystem::getInstance().scheduleUpdateOnce(0, this, &PreLoadingMgr::internalStartPreLoading);
}
