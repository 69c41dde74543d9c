#pragma once

#include <string_view>

/// The chat's emoticons: each is a clip file, and a code that is typed in braces, such as {cool}.
namespace Emoticons {

/// The clip file; empty for an unknown code.
std::string_view getMcID(std::string_view code);
/// The clip file at that place of the table; the first one for a place outside it.
std::string_view getMcID(int index);
/// The code; empty for a file that is no emoticon.
std::string_view getEmoticonSymbol(std::string_view clipFile);

}  // namespace Emoticons
