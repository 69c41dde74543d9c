#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Threads that run the work handed to them, oldest first, with at most `maxWaiting` pieces waiting for a thread.
class WorkerPool {
public:
    WorkerPool(size_t threads, size_t maxWaiting);
    /// Waits for the work under way; what has not started is dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// False, and `work` dropped, when as much work is waiting as may.
    [[nodiscard]] bool post(std::function<void()> work);

private:
    void serve();

    const size_t m_maxWaiting;
    std::mutex m_mutex;  ///< Guards the two members below.
    std::deque<std::function<void()>> m_work;
    bool m_stopping = false;
    std::condition_variable m_ready;
    std::vector<std::thread> m_threads;
};

}  // namespace server
