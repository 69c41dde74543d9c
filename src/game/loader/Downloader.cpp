#include "game/loader/Downloader.h"

#include "base/Constants.h"
#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "base/ThreadUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderEvents.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

namespace {

constexpr uint32_t kRetryPauseMs = 200;
constexpr long kSilenceSeconds = 15;
constexpr const char* kProtocols = "http,https";

int32_t toByteCount(int64_t bytes)
{
    return static_cast<int32_t>(std::min<int64_t>(bytes, std::numeric_limits<int32_t>::max()));
}

/// Where the bytes of one attempt go.
struct Transfer {
    const LoadingJob& job;
    const std::atomic<bool>& stopRequested;
    const Downloader::ProgressHandler& onProgress;
    std::ofstream file = {};
    std::string body = {};
    int64_t received = 0;
    bool tooLong = false;  ///< More came than the job may bring; the transfer was ended there.

    bool write(std::string_view bytes)
    {
        received += std::ssize(bytes);
        if (received > job.byteLimit()) {
            tooLong = true;
            body.clear();
            return false;
        }
        if (job.type == LOADING_TYPE::DATA) {
            body.append(bytes);
            return true;
        }
        return file.write(bytes.data(), std::ssize(bytes)).good();
    }

    /// The result of a transfer that libcurl has ended with `code`.
    int32_t finish(int32_t code)
    {
        if (tooLong) {
            // A sized file is the wrong one; anything else is more than any of the game's downloads.
            return job.type == LOADING_TYPE::FILE && job.size > 0 ? LoadResult::kWrongBytes : CURLE_FILESIZE_EXCEEDED;
        }
        if (code != LoadResult::kSuccess || job.type != LOADING_TYPE::FILE)
            return code;
        file.close();
        return file.fail() ? LoadResult::kWriteFailed : LoadResult::kSuccess;
    }
};

size_t writeDataFunc(char* bytes, size_t size, size_t count, void* context)
{
    auto& transfer = *static_cast<Transfer*>(context);
    const bool written = !transfer.stopRequested && transfer.write({bytes, size * count});
    return written ? size * count : 0;
}

int progressFunc(void* context, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t)
{
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.stopRequested)
        return -1;
    if (transfer.job.type == LOADING_TYPE::FILE)
        transfer.onProgress(toByteCount(downloaded), toByteCount(total));
    return 0;
}

CURLcode perform(CURL* curl, Transfer& transfer)
{
    curl_easy_setopt(curl, CURLOPT_URL, transfer.job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    if (Url::isLoopback(transfer.job.url))
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{CURL_CONNECTION_TIMEOUT});
    // A server that accepts and then says nothing would otherwise hold the start-up, and a worker, for ever.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    if (transfer.job.type == LOADING_TYPE::DATA || transfer.job.size == 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{transfer.job.byteLimit()});
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeDataFunc);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressFunc);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    return curl_easy_perform(curl);
}

}  // namespace

DownloadResult Downloader::run(const LoadingJob& job, const ProgressHandler& onProgress)
{
    DownloadResult result = attempt(job, onProgress);
    for (int32_t tries = 1; tries < CURL_MAX_CONNECTION_RETRY; ++tries) {
        if (result.code != CURLE_OPERATION_TIMEDOUT || m_stopRequested)
            break;
        ThreadUtil::sleep(kRetryPauseMs);
        result = attempt(job, onProgress);
    }
    if (job.type == LOADING_TYPE::FILE && result.code != LoadResult::kSuccess)
        std::remove(job.stagingPath().c_str());
    return result;
}

DownloadResult Downloader::attempt(const LoadingJob& job, const ProgressHandler& onProgress)
{
    const std::string loggedUrl = Url::withoutQuery(job.url);
    LogUtil::debug("curl downloading start url=%s", loggedUrl);

    Transfer transfer{job, m_stopRequested, onProgress};
    if (job.type == LOADING_TYPE::FILE && FileUtil::makeDirectories(StringUtil::getFileDir(job.localPath)))
        transfer.file.open(job.stagingPath(), std::ios::binary);

    const int32_t code = transfer.finish(perform(m_curl.get(), transfer));
    curl_off_t announced = -1;
    curl_easy_getinfo(m_curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_reset(m_curl.get());

    if (code == LoadResult::kSuccess)
        LogUtil::debug("curl downloading success url=%s", loggedUrl);
    else
        LogUtil::error("curl downloading failed, result=%d, url=%s", code, loggedUrl);
    return {code, toByteCount(transfer.received), toByteCount(announced > 0 ? announced : transfer.received),
            std::move(transfer.body)};
}
