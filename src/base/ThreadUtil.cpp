/*
 * Starts detached threads, reporting as a bool whether the start worked, and sleeps.
 */
#include "base/ThreadUtil.h"

#include "base/LogUtil.h"

#include <chrono>
#include <system_error>
#include <thread>

bool ThreadUtil::createThread(std::function<void()> body)
{
    // Covers only the start: an exception that leaves body on the new thread ends the program.
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error& failure) {
        LogUtil::error("create thread error with errorNo=%d", failure.code().value());
        return false;
    }
}

void ThreadUtil::sleep(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
