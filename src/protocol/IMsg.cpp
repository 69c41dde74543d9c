/*
 * Carries strings as a 32-bit count and raw bytes, and reads them back leniently.
 */
#include "protocol/IMsg.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"

#include <algorithm>

IMsg::~IMsg() = default;

bool IMsg::writeString(std::string_view text, StreamWriter& writer)
{
    writer.write(static_cast<uint32_t>(text.size()));
    return text.empty() || writer.write(text.data(), static_cast<int32_t>(text.size()));
}

bool IMsg::readString(std::string& text, StreamReader& reader)
{
    uint32_t length = 0;
    reader.read(length);
    if (length > kMaxStringLength)
        return false;

    // Taken before `skip` moves the reader on, and used only when `skip` succeeds, so the search
    // stays within bytes that are there.
    const uint8_t* begin = reader.getBuffer();
    if (reader.skip(static_cast<int32_t>(length)))
        text.assign(begin, std::find(begin, begin + length, 0));
    else
        text.clear();
    return true;
}
