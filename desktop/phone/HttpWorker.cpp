#include "phone/HttpWorker.h"

#include "base/Url.h"

#include <curl/curl.h>

#include <memory>

namespace desktop {
namespace {

constexpr long kTimeoutSeconds = 20;
constexpr size_t kMaxAnswerBytes = 64 * 1024;

size_t collect(char* bytes, size_t, size_t count, void* target)
{
    auto& answer = *static_cast<std::string*>(target);
    return answer.append(bytes, count).size() <= kMaxAnswerBytes ? count : 0;
}

int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(stopping)->load();
}

std::optional<std::string> transfer(const std::string& url, std::atomic<bool>& stopping)
{
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = owner.get();
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    if (Url::isLoopback(url))
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    if (curl_easy_perform(curl) != CURLE_OK)
        return std::nullopt;
    return answer;
}

bool isFinished(const std::future<void>& request)
{
    return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// The library's set-up is counted, so the game's own clean-up does not take it from under these requests.
HttpWorker::HttpWorker()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpWorker::~HttpWorker()
{
    m_stopping = true;
    m_requests.clear();
    curl_global_cleanup();
}

void HttpWorker::get(std::string url, Callback done)
{
    m_requests.remove_if(isFinished);
    m_requests.push_back(std::async(std::launch::async, [=, this] {
        const auto answer = transfer(url, m_stopping);
        if (!m_stopping)
            done(answer);
    }));
}

size_t HttpWorker::runningCount() const
{
    return m_requests.size() - static_cast<size_t>(std::ranges::count_if(m_requests, isFinished));
}

}  // namespace desktop
