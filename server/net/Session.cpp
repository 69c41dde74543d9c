/*
 * Numbers frames from the session's start and keeps the latest in a deque, so that a count minus
 * `m_forgotten` is a position in it. `takeUnsent` moves `m_sent` to the end, and `rewind` moves it
 * back so that the next `takeUnsent` repeats what the client missed.
 */
#include "server/net/Session.h"

#include "base/Md5.h"

#include <numeric>
#include <utility>

namespace server {
namespace {

size_t bytesOf(auto first, auto last)
{
    return std::accumulate(first, last, size_t{0}, [](size_t sum, const Frame& frame) { return sum + frame.size(); });
}

}  // namespace

void Session::append(Frame frame)
{
    m_keptBytes += frame.size();
    m_unsentBytes += frame.size();
    m_frames.push_back(std::move(frame));
    forgetWhatWasSent();
}

std::vector<Frame> Session::takeUnsent()
{
    const size_t first = std::exchange(m_sent, m_forgotten + m_frames.size()) - m_forgotten;
    m_unsentBytes = 0;
    std::vector<Frame> unsent(m_frames.begin() + static_cast<std::ptrdiff_t>(first), m_frames.end());
    forgetWhatWasSent();
    return unsent;
}

bool Session::rewind(uint32_t count, const std::string& lastDigest)
{
    const bool fromTheStart = count == 0 && m_forgotten == 0;
    // With 10 frames forgotten and 15 sent, a count of 12 checks `m_frames[1]`, the twelfth frame;
    // a count of 10 fails, since that frame is gone.
    const bool fromAKeptFrame =
        count > m_forgotten && count <= m_sent && Md5::of(m_frames[count - m_forgotten - 1]) == lastDigest;
    if (!fromTheStart && !fromAKeptFrame)
        return false;
    m_sent = count;
    m_unsentBytes = bytesOf(m_frames.begin() + static_cast<std::ptrdiff_t>(count - m_forgotten), m_frames.end());
    return true;
}

void Session::forgetWhatWasSent()
{
    while ((m_frames.size() > kMaxKeptFrames || m_keptBytes > kMaxKeptBytes) && m_forgotten < m_sent) {
        m_keptBytes -= m_frames.front().size();
        m_frames.pop_front();
        ++m_forgotten;
    }
}

}  // namespace server
