#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

using Mutex = std::mutex;

namespace ThreadUtil {

/// Runs `body` on a detached thread; the caller learns of its end through its own flags. A failure is logged.
[[nodiscard]] bool createThread(std::function<void()> body);

/// Suspends the calling thread, in real time.
void sleep(uint32_t ms);

}  // namespace ThreadUtil
