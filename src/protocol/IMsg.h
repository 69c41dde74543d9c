#pragma once

#include "protocol/MsgRtti.h"

#include <cstdint>
#include <string>
#include <string_view>

class StreamReader;
class StreamWriter;

/// A message of any channel: an id and a body that can be read from and written to a stream.
/// Concrete messages derive through `ServerMsg` or `LocalMsg`.
class IMsg {
public:
    static constexpr MsgRtti kRtti{"IMsg", nullptr};
    static constexpr uint32_t kMaxStringLength = 2044;

    virtual ~IMsg();

    uint16_t getMsgId() const { return m_msgId; }
    virtual const MsgRtti& getRtti() const = 0;

    /// Reads the body. Fields that the stream does not hold keep their values; that is no failure.
    virtual bool fromStream(StreamReader& reader) = 0;
    /// Writes the body. Fails, leaving part of it written, when a list is longer than its count can say.
    [[nodiscard]] virtual bool toStream(StreamWriter& writer) const = 0;

    /// A 32-bit byte count, then the bytes.
    static bool writeString(std::string_view text, StreamWriter& writer);
    /// Takes the text up to its first zero byte. A count above `kMaxStringLength` fails, with only the count consumed
    /// and `text` unchanged. A string that is cut short or missing succeeds as the empty string.
    static bool readString(std::string& text, StreamReader& reader);

protected:
    explicit IMsg(uint16_t id) : m_msgId(id) {}
    IMsg(const IMsg&) = default;
    IMsg& operator=(const IMsg&) = default;

private:
    uint16_t m_msgId;
};
