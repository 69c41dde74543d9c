#pragma once

#include "game/loader/LoadingJob.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// Runs jobs on the calling thread, one after another, through one libcurl handle.
class Downloader {
public:
    using ProgressHandler = std::function<void(int32_t downloadedBytes, int32_t totalBytes)>;

    /// A transfer aborts soon after `stopRequested` turns true.
    explicit Downloader(const std::atomic<bool>& stopRequested) : m_stopRequested(stopRequested) {}

    /// False when libcurl gave no handle.
    explicit operator bool() const { return m_curl != nullptr; }

    /// Tries again after a time-out, and after nothing else. A transfer that would bring more than the job's byte
    /// limit ends there and fails. A file job that succeeds leaves its bytes at the job's staging path, for the main
    /// thread to check; one that fails leaves nothing.
    [[nodiscard]] DownloadResult run(const LoadingJob& job, const ProgressHandler& onProgress);

private:
    DownloadResult attempt(const LoadingJob& job, const ProgressHandler& onProgress);

    const std::atomic<bool>& m_stopRequested;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_curl{curl_easy_init(), curl_easy_cleanup};
};
