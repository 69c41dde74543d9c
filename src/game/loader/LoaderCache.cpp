#include "game/loader/LoaderCache.h"

#include "base/Deployment.h"
#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Url.h"
#include "game/loader/DownloadCheck.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/LoaderEvents.h"
#include "game/loader/PatchFileMgr.h"
#include "game/net/IMsgMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

#include <cstdio>

namespace {

bool isOnDevice(const std::string& fileId, const std::string& url)
{
    if (url.find(deployment().RESOURCE_SERVER) != std::string::npos)
        return PatchFileMgr::getInstance().isUpToDate(fileId);
    return ExternalFileCacheMgr::getInstance().isFileDownloadedByFileId(fileId);
}

/// Puts a downloaded file in the place of its older copy and records it, once its bytes are those that the patch list
/// names. The message that reports the download says nothing that is believed here.
int32_t install(const LoadingJob& job)
{
    const DownloadCheck checked = checkStagedFile(job);
    if (checked.code != LoadResult::kSuccess || std::rename(job.stagingPath().c_str(), job.localPath.c_str()) != 0) {
        ISystemUtil::getInstance().removeFile(job.stagingPath());
        return checked.code != LoadResult::kSuccess ? checked.code : LoadResult::kWriteFailed;
    }
    if (job.md5.empty()) {
        ExternalFileCacheMgr& cache = ExternalFileCacheMgr::getInstance();
        cache.addCacheRecord({job.fileId, job.localPath, job.url, static_cast<int32_t>(checked.size), true});
        cache.saveCachesToFile();
    } else {
        PatchFileMgr& patches = PatchFileMgr::getInstance();
        patches.addLocalFile(job.fileId, job.md5, checked.size);
        patches.flushLocalFile();
    }
    return LoadResult::kSuccess;
}

void logDataLookup(const MsgLoadingData& msg, const char* stage)
{
    LogUtil::debug("curl LoaderCache:onLoadingData: %s %s %d %d %s", Url::withoutQuery(msg.fileId),
                   Url::withoutQuery(msg.url), msg.state, msg.result, stage);
}

}  // namespace

bool LoaderCache::initialize()
{
    subscribeMessage(this, &LoaderCache::onLoadingFile);
    subscribeMessage(this, &LoaderCache::onLoadingData);
    return true;
}

bool LoaderCache::terminate()
{
    return IMsgMgr::getInstance().unsubscribeMessage(this);
}

bool LoaderCache::reset()
{
    for (const auto& [fileId, request] : std::exchange(m_requests, {})) {
        request->listeners.clearAllEvents();
        if (request->job.type == LOADING_TYPE::FILE)
            ISystemUtil::getInstance().removeFile(request->job.stagingPath());
    }
    return true;
}

bool LoaderCache::loadFileFromCache(const std::string& fileId, const std::string& url, const Subscriber& subscribe)
{
    LoadFileEvent event(LoadFileEvent::LOAD_FILE_COMPLETE, fileId);
    if (!FileUtil::staysInFolder(fileId)) {
        LogUtil::error("refused to download to %s", fileId);
        event.resultCode = LoadResult::kRefusedFileId;
    } else if (isOnDevice(fileId, url)) {
        event.totalSize = static_cast<int32_t>(PatchFileMgr::getInstance().getLocalFileInfo(fileId).size);
        event.downloadSize = event.totalSize;
    } else {
        return false;
    }
    IEventDispatcher listeners;
    subscribe(listeners);
    listeners.dispatchEvent(event);
    return true;
}

bool LoaderCache::addFileInfo(const LoadingJob& job)
{
    if (isFileInfoCached(job.fileId))
        return false;
    m_requests.emplace(job.fileId, std::make_shared<Request>(job));
    return true;
}

void LoaderCache::addFileInfoHandler(const std::string& fileId, const Subscriber& subscribe)
{
    if (const auto request = findRequest(fileId); request && !subscribe(request->listeners))
        LogUtil::debug("duplicate add event handler to loading file info %s", Url::withoutQuery(fileId));
}

void LoaderCache::removeLoadingHandler(IEventDispatcher* listener)
{
    for (const auto& [fileId, request] : m_requests)
        request->listeners.unregisterEvent(listener);
}

std::string LoaderCache::getFileLocalPath(const std::string& fileId)
{
    return ISystemUtil::getInstance().getExternalFileDir() + fileId;
}

std::shared_ptr<LoaderCache::Request> LoaderCache::findRequest(const std::string& fileId) const
{
    const auto found = m_requests.find(fileId);
    return found != m_requests.end() ? found->second : nullptr;
}

void LoaderCache::onLoadingFile(const MsgLoadingFile& msg)
{
    const auto request = findRequest(msg.fileId);
    if (!request || request->job.type != LOADING_TYPE::FILE)
        return;

    const bool finished = msg.state != LoadingState::Progress;
    LoadFileEvent event(finished ? LoadFileEvent::LOAD_FILE_COMPLETE : LoadFileEvent::LOAD_FILE_PROGRESS, msg.fileId);
    event.downloadSize = msg.downloadedBytes;
    event.totalSize = msg.totalBytes;
    event.resultCode = msg.state == LoadingState::Succeeded ? install(request->job) : msg.result;
    if (finished) {
        LogUtil::debug("Loading file result %d, fileId: %s", event.resultCode, msg.fileId);
        m_requests.erase(msg.fileId);
    }
    request->listeners.dispatchEvent(event);
}

void LoaderCache::onLoadingData(const MsgLoadingData& msg)
{
    if (msg.state == LoadingState::Progress)
        return;
    logDataLookup(msg, "preSearch");
    const auto request = findRequest(msg.fileId);
    if (!request)
        return;
    logDataLookup(msg, "postSearch");
    m_requests.erase(msg.fileId);

    LoadDataEvent event(msg.fileId);
    event.url = request->job.url;
    event.data = msg.body;
    event.downloadSize = msg.downloadedBytes;
    event.totalSize = msg.totalBytes;
    event.resultCode = msg.result;
    request->listeners.dispatchEvent(event);
}
