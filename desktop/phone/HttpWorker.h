#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <optional>
#include <string>

namespace desktop {

/// Makes HTTP requests in the background. Destroying it abandons those that still run, without their callbacks.
class HttpWorker {
public:
    /// Runs on a thread of the worker's. It gets the body, or nothing when the request failed.
    using Callback = std::function<void(const std::optional<std::string>& body)>;

    HttpWorker();
    ~HttpWorker();

    void get(std::string url, Callback done);

    /// The requests whose callbacks have not returned yet.
    size_t runningCount() const;

private:
    std::atomic<bool> m_stopping = false;
    std::list<std::future<void>> m_requests;
};

}  // namespace desktop
