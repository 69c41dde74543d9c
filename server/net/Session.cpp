#include "server/net/Session.h"

#include "base/Md5.h"

namespace server {
namespace {

constexpr size_t kKeptFrames = 4096;

}  // namespace

void Session::append(Frame frame)
{
    m_frames.push_back(std::move(frame));
    while (m_frames.size() > kKeptFrames && m_forgotten < m_sent) {
        m_frames.pop_front();
        ++m_forgotten;
    }
}

std::vector<Frame> Session::takeUnsent()
{
    const size_t first = std::exchange(m_sent, m_forgotten + m_frames.size()) - m_forgotten;
    return {m_frames.begin() + static_cast<std::ptrdiff_t>(first), m_frames.end()};
}

bool Session::rewind(uint32_t count, const std::string& lastDigest)
{
    const bool fromTheStart = count == 0 && m_forgotten == 0;
    const bool fromAKeptFrame =
        count > m_forgotten && count <= m_sent && Md5::of(m_frames[count - m_forgotten - 1]) == lastDigest;
    if (!fromTheStart && !fromAKeptFrame)
        return false;
    m_sent = count;
    return true;
}

}  // namespace server
