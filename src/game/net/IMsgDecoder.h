#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class IMsg;

/// Turns the server's byte stream into messages.
class IMsgDecoder {
public:
    virtual ~IMsgDecoder() = default;

    /// Adds `chunk`, which may be empty, to what has arrived, and returns the next message with its frame's digest;
    /// null when no whole frame is left.
    virtual std::unique_ptr<IMsg> decodeMsg(std::string& digest, std::span<const uint8_t> chunk) = 0;

    /// Whether the stream has lost its frame boundaries. Only `reset` ends that.
    virtual bool isBroken() const = 0;

    /// The bytes that have arrived and are not decoded yet.
    virtual int32_t getRemainSize() const = 0;
    virtual const uint8_t* getRemainBuffer() const = 0;

    virtual void reset() = 0;
};
