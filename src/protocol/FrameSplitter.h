#pragma once

#include "base/StreamWriter.h"

#include <cstdint>
#include <span>

/// Cuts a byte stream that arrives in chunks of any size into whole frames, in time linear in its length.
class FrameSplitter {
public:
    void append(std::span<const uint8_t> chunk);

    /// Takes the next whole frame, valid until the next `append`; empty when there is none yet, or the stream is
    /// broken.
    std::span<const uint8_t> next();

    /// Whether the next frame claims to be shorter than a header. No frame boundary can be found after that.
    bool isBroken() const;

    /// The bytes appended and not yet taken.
    std::span<const uint8_t> getPending() const { return m_buffer.getBytes().subspan(static_cast<size_t>(m_taken)); }

    void reset();

private:
    StreamWriter m_buffer;
    int32_t m_taken = 0;
};
