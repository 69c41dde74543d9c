#include "game/loader/Loader.h"

#include "base/LogUtil.h"
#include "base/ThreadUtil.h"
#include "game/loader/Downloader.h"
#include "game/loader/LoaderEvents.h"
#include "game/loader/PatchFileMgr.h"
#include "game/net/IMsgMgr.h"
#include "protocol/LocalMessages.h"

namespace {

constexpr uint32_t kStopPollMs = 50;

template <class Message, class... Fields>
void post(Fields&&... fields)
{
    IMsgMgr::getInstance().addDispatchMessage(std::make_unique<Message>(Message::of(std::forward<Fields>(fields)...)));
}

}  // namespace

Loader::~Loader()
{
    requestStop();
    waitForWorkers();
}

bool Loader::reset()
{
    requestStop();
    waitForWorkers();
    m_stopRequested = false;
    return true;
}

void Loader::requestStop()
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.clear();
    m_stopRequested = true;
}

void Loader::loadFile(const std::string& fileId, const std::string& url, const LoaderCache::Subscriber& subscribe)
{
    if (m_cache.loadFileFromCache(fileId, url, subscribe))
        return;
    const PatchFileMgr::FILE_INFO_tag& listed = PatchFileMgr::getInstance().getRemoteFileInfo(fileId);
    addLoadingInfo({.type = LOADING_TYPE::FILE,
                    .fileId = fileId,
                    .url = url,
                    .localPath = LoaderCache::getFileLocalPath(fileId),
                    .md5 = listed.md5,
                    .size = listed.size},
                   subscribe);
}

void Loader::loadData(const std::string& fileId, const std::string& url, const LoaderCache::Subscriber& subscribe)
{
    addLoadingInfo({.type = LOADING_TYPE::DATA, .fileId = fileId, .url = url}, subscribe);
}

bool Loader::removeLoadingFile(const std::string& fileId)
{
    const std::scoped_lock lock(m_mutex);
    return std::erase_if(m_jobs, [&](const LoadingJob& job) { return job.fileId == fileId; }) > 0;
}

bool Loader::isFullLoaded() const
{
    const std::scoped_lock lock(m_mutex);
    return m_running + std::ssize(m_jobs) >= m_maxRunning;
}

int32_t Loader::getRunningCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_running;
}

void Loader::startLoadingThread()
{
    if (!takeSlot() || ThreadUtil::createThread([this] { loadingThreadFunc(); }))
        return;
    freeSlots(1);
    LogUtil::error("create loading thread failed");
}

bool Loader::takeSlot()
{
    const std::scoped_lock lock(m_mutex);
    if (m_running >= m_maxRunning)
        return false;
    ++m_running;
    return true;
}

void Loader::freeSlots(int32_t count)
{
    const std::scoped_lock lock(m_mutex);
    m_running -= count;
}

std::optional<LoadingJob> Loader::takeJob()
{
    const std::scoped_lock lock(m_mutex);
    if (m_jobs.empty())
        return std::nullopt;
    LoadingJob job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

void Loader::postResult(const LoadingJob& job, DownloadResult result)
{
    const LoadingState state = result.code == LoadResult::kSuccess ? LoadingState::Succeeded : LoadingState::Failed;
    if (job.type == LOADING_TYPE::FILE)
        post<MsgLoadingFile>(job.fileId, state, result.downloadedBytes, result.totalBytes, result.code);
    else
        post<MsgLoadingData>(job.fileId, job.url, std::move(result.body), state, result.downloadedBytes,
                             result.totalBytes, result.code);
}

void Loader::addLoadingInfo(const LoadingJob& job, const LoaderCache::Subscriber& subscribe)
{
    const bool isNew = m_cache.addFileInfo(job);
    m_cache.addFileInfoHandler(job.fileId, subscribe);
    if (!isNew)
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(job);
    }
    startLoadingThread();
}

void Loader::loadingThreadFunc()
{
    // The slot is held until libcurl has been let go of, so that a reset may be followed by libcurl's clean-up. It is
    // given back in the step that finds no job, so that a job queued at any moment meets a worker or a free slot.
    for (;;) {
        const bool working = runJobs();
        const std::scoped_lock lock(m_mutex);
        if (!working || m_jobs.empty()) {
            --m_running;
            return;
        }
    }
}

bool Loader::runJobs()
{
    Downloader downloader(m_stopRequested);
    if (!downloader) {
        LogUtil::debug("curl easy init failed");
        return false;
    }
    while (const auto job = takeJob()) {
        DownloadResult result = downloader.run(*job, [&](int32_t downloaded, int32_t total) {
            post<MsgLoadingFile>(job->fileId, LoadingState::Progress, downloaded, total, LoadResult::kSuccess);
        });
        if (!m_stopRequested)
            postResult(*job, std::move(result));
    }
    return true;
}

void Loader::waitForWorkers() const
{
    while (isLoading()) {
        LogUtil::debug("waiting for downloading thread end");
        ThreadUtil::sleep(kStopPollMs);
    }
}
