/*
 * Writes messages as frames and reads them back. Writing reserves the length and fills it in once
 * the body is known; reading checks length and origin before it creates a message.
 */
#include "protocol/MsgFrame.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "protocol/MsgCreatorSet.h"

bool appendFrame(const IMsg& message, StreamWriter& out)
{
    // `out` may already hold other frames, so the length and the rollback count from here.
    const int32_t start = out.getBufferSize();
    out.write(uint16_t{0});
    out.write(message.getMsgId());
    // The limit includes the header: a body of 65531 bytes fits, one of 65532 is rolled back.
    if (!message.toStream(out) || out.getBufferSize() - start > kMaxFrameSize) {
        out.truncate(start);
        return false;
    }
    const auto length = static_cast<uint16_t>(out.getBufferSize() - start);
    return out.write(start, &length, sizeof length);
}

std::vector<uint8_t> encodeFrame(const IMsg& message)
{
    StreamWriter out;
    if (!appendFrame(message, out))
        return {};
    return {out.getBytes().begin(), out.getBytes().end()};
}

DecodedFrame decodeFrame(std::span<const uint8_t> bytes, std::optional<MsgOrigin> sender)
{
    using enum DecodedFrame::Status;
    DecodedFrame frame;

    StreamReader header(bytes);
    uint16_t length = 0;
    if (!header.read(length) || !header.read(frame.id) || length > bytes.size())
        return frame;
    frame.size = length;
    if (length < kFrameHeaderSize) {
        frame.status = BadLength;
        return frame;
    }

    const std::optional<MsgOrigin> origin = MsgCreatorSet::originOf(frame.id);
    // An id without a class has no origin and passes on to `UnknownId`.
    if (sender && origin && origin != sender) {
        frame.status = Refused;
        return frame;
    }

    // Confines the message to its own frame, even when more bytes follow.
    StreamReader reader(bytes.first(length));
    reader.skip(kFrameHeaderSize);
    if (auto message = MsgCreatorSet::create(frame.id); !message) {
        frame.status = UnknownId;
    } else if (!message->fromStream(reader)) {
        frame.status = BadBody;
    } else {
        frame.status = Decoded;
        frame.message = std::move(message);
    }
    // Stays 4 for an unknown id, as only the header was skipped.
    frame.consumed = reader.getPosition();
    return frame;
}
