#pragma once

#include "game/loader/LoaderCache.h"
#include "game/loader/LoadingJob.h"
#include "game/net/IMsgHandler.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

/// A queue of jobs and the few worker threads that run them with libcurl.
///
/// A worker lives only while there are jobs, and reports through the message queue: it never calls game code.
/// Every public operation belongs to the main thread.
class Loader : public IMsgHandler {
public:
    Loader(LoaderCache& cache, int32_t maxRunningThreads) : m_cache(cache), m_maxRunning(maxRunningThreads) {}
    ~Loader() override;

    bool initialize() override { return true; }
    bool terminate() override { return reset(); }
    /// Drops the queued jobs, aborts the running ones and returns when the last worker has ended.
    bool reset() override;
    /// The first half of reset(), which does not wait: lets several loaders wind down side by side.
    void requestStop();

    void loadFile(const std::string& fileId, const std::string& url, const LoaderCache::Subscriber& subscribe);
    void loadData(const std::string& fileId, const std::string& url, const LoaderCache::Subscriber& subscribe);
    /// Removes a job that no worker has taken yet.
    bool removeLoadingFile(const std::string& fileId);

    /// Whether a new job would have to wait.
    bool isFullLoaded() const;
    bool isLoading() const { return getRunningCount() > 0; }
    int32_t getRunningCount() const;
    bool isRequestingStop() const { return m_stopRequested; }

protected:
    /// Starts one more worker, unless as many run as may.
    virtual void startLoadingThread();

    /// Counts one more running job; false when the limit is reached.
    bool takeSlot();
    void freeSlots(int32_t count);
    std::optional<LoadingJob> takeJob();
    /// Queues the message that ends a job. Any thread.
    static void postResult(const LoadingJob& job, DownloadResult result);

private:
    void addLoadingInfo(const LoadingJob& job, const LoaderCache::Subscriber& subscribe);
    void loadingThreadFunc();
    /// Works until the queue is empty. False when libcurl gave no handle.
    bool runJobs();
    void waitForWorkers() const;

    LoaderCache& m_cache;
    const int32_t m_maxRunning;
    std::atomic<bool> m_stopRequested = false;
    mutable std::mutex m_mutex;  ///< Guards the two members below.
    int32_t m_running = 0;
    std::deque<LoadingJob> m_jobs;
};
