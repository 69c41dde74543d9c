/*
 * Gathers chunks in one buffer and cuts frames from it by moving an offset, guided by the 16-bit
 * length that starts each frame and includes its header. Bytes already taken stay in place until
 * `append` drops them.
 */
#include "protocol/FrameSplitter.h"

#include "base/StreamReader.h"
#include "protocol/MsgFrame.h"

#include <optional>

namespace {

std::optional<uint16_t> frameLength(std::span<const uint8_t> bytes)
{
    uint16_t length = 0;
    return StreamReader(bytes).read(length) ? std::optional(length) : std::nullopt;
}

}  // namespace

void FrameSplitter::append(std::span<const uint8_t> chunk)
{
    if (chunk.empty())
        return;
    // Moving the rest once a chunk, not once a frame, is what keeps a large chunk linear.
    m_buffer.dropFront(m_taken);
    m_taken = 0;
    m_buffer.write(chunk.data(), static_cast<int32_t>(chunk.size()));
}

std::span<const uint8_t> FrameSplitter::next()
{
    const auto pending = getPending();
    // A length that has not fully arrived counts as 0, so waiting and broken streams both give an
    // empty span; `isBroken` tells them apart.
    const uint16_t length = frameLength(pending).value_or(0);
    if (length < kFrameHeaderSize || length > pending.size())
        return {};
    m_taken += length;
    return pending.first(length);
}

bool FrameSplitter::isBroken() const
{
    const auto length = frameLength(getPending());
    return length && *length < kFrameHeaderSize;
}

void FrameSplitter::reset()
{
    m_buffer.reset();
    m_taken = 0;
}
