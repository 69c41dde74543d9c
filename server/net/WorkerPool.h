#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Threads that run the work handed to them, oldest first.
class WorkerPool {
public:
    explicit WorkerPool(size_t threads);
    /// Waits for the work under way; what has not started is dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> work);

private:
    void serve();

    std::mutex m_mutex;  ///< Guards the two members below.
    std::deque<std::function<void()>> m_work;
    bool m_stopping = false;
    std::condition_variable m_ready;
    std::vector<std::thread> m_threads;
};

}  // namespace server
