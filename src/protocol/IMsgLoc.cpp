/*
 * Passes 64-bit numbers through the string format of `IMsg` as decimal text.
 */
#include "protocol/IMsgLoc.h"

#include <charconv>
#include <cstdlib>
#include <iterator>

bool IMsgLoc::writeInt64ToString(int64_t value, StreamWriter& writer)
{
    // Sized by the longest value, 20 characters plus the literal's zero, so `to_chars` cannot run
    // out of room.
    char digits[sizeof "-9223372036854775808"];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return writeString(std::string_view(digits, end), writer);
}

bool IMsgLoc::readInt64FromString(int64_t& value, StreamReader& reader)
{
    std::string text;
    readString(text, reader);
    value = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}
