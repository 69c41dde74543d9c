/*
 * Worker threads and `post` share one queue under a mutex, which is released while a piece of work
 * runs, so that pieces run side by side and may call `post` themselves.
 */
#include "server/net/WorkerPool.h"

namespace server {

WorkerPool::WorkerPool(size_t threads, size_t maxWaiting) : m_maxWaiting(maxWaiting)
{
    while (m_threads.size() < threads)
        m_threads.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool()
{
    {
        // Without the lock, a thread could find the flag unset, miss the notification and then
        // sleep for ever.
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_ready.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

bool WorkerPool::post(std::function<void()> work)
{
    {
        const std::scoped_lock lock(m_mutex);
        if (m_work.size() >= m_maxWaiting)
            return false;
        m_work.push_back(std::move(work));
    }
    m_ready.notify_one();
    return true;
}

void WorkerPool::serve()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_stopping || !m_work.empty(); });
            if (m_stopping)
                return;
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        work();
    }
}

}  // namespace server
