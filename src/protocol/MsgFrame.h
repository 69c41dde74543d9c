#pragma once

#include "protocol/IMsg.h"
#include "protocol/MsgOrigin.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// A frame is its whole length (16 bits), the message id (16 bits) and the body. The same frame travels on the socket
// and to and from the host.

inline constexpr int32_t kFrameHeaderSize = 4;
inline constexpr int32_t kMaxFrameSize = 65535;

/// Appends the message's frame. False, with `out` as it was, when the body cannot be written or does not fit a frame.
[[nodiscard]] bool appendFrame(const IMsg& message, StreamWriter& out);

/// The message's frame in a buffer of its own; empty when `appendFrame` would fail.
[[nodiscard]] std::vector<uint8_t> encodeFrame(const IMsg& message);

/// What `decodeFrame` made of some bytes.
struct DecodedFrame {
    enum class Status {
        Decoded,
        Truncated,  ///< Fewer bytes than the header, or than the length that it gives.
        BadLength,  ///< The length is smaller than the header.
        UnknownId,
        BadBody,  ///< The message refused its body.
        Refused,  ///< The id's class is not the sender's to send.
    };

    Status status = Status::Truncated;
    uint16_t id = 0;
    int32_t size = 0;               ///< The frame's length.
    int32_t consumed = 0;           ///< How much of it the message read, header included.
    std::unique_ptr<IMsg> message;  ///< Null unless the status is `Decoded`.
};

/// Decodes the frame at the start of `bytes`. A body that is shorter or longer than its message still decodes. Given a
/// sender, a class that another side sends is `Refused`: nothing of it is created.
[[nodiscard]] DecodedFrame decodeFrame(std::span<const uint8_t> bytes, std::optional<MsgOrigin> sender = {});
