#pragma once

#include "base/Format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline const std::string EMPTY_STRING;

/// The bytes of a text, and the reverse; neither copies.
inline std::span<const uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Helpers for UTF-8 text, paths and buffers. None keeps state or depends on the locale.
namespace StringUtil {

// Numbers. Reading skips leading blanks, takes a sign, stops at the first other character and gives 0 when there are
// no digits; an integer out of range gives the nearest one.

int32_t str2int(std::string_view text);
int64_t str2int64(std::string_view text);
float str2float(std::string_view text);
/// With or without "0x"; nothing when there is no hexadecimal digit.
std::optional<uint32_t> strHex2Uint(std::string_view text);
/// "true" or "false" in any case; nothing otherwise.
std::optional<bool> str2bool(std::string_view text);

std::string int2str(int32_t value);
std::string int642str(int64_t value);
std::string float2str(float value);   ///< Six decimals.
std::string hex2str(uint32_t value);  ///< "0x0000ABCD"
std::string bool2str(bool value);
std::string getBufferString(std::span<const uint8_t> bytes);  ///< "0A FF "

// Text

/// Copies as strncpy does: zero-filled, and without a terminator when the text fills `dest`.
void strNCopy(std::span<char> dest, std::string_view text);
std::string tolower(std::string_view text);
std::string toupper(std::string_view text);

/// "a,,b" gives a, an empty piece and b; "a,b," gives a and b; the empty text gives nothing.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);
std::string joinString(const std::vector<std::string>& pieces, std::string_view separator);
/// Splits at `from` and joins with `to`, and returns the number of pieces, or 0 for no change. As with
/// `splitString`, an occurrence that ends the text does not count: it is dropped, or left when it is the only one.
size_t replaceString(std::string& text, std::string_view from, std::string_view to);
/// Cuts into pieces of `maximum` code points, or of at least `minimum` that end in one of `breaks`. A zero or
/// malformed code point ends the text.
std::vector<std::string> splitUTFStr(std::string_view text, size_t minimum, size_t maximum, std::u32string_view breaks);
/// The longest beginning of at most `maxBytes` that does not end inside a character.
std::string_view cutAtCodePoint(std::string_view text, size_t maxBytes);

bool isSpace(std::string_view text);
bool isValidPasswordFormat(std::string_view text);
bool isValidEmailFormat(std::string_view text);

// Display

std::string formatStringWithComma(std::string_view digits);  ///< "1,234,567"
std::string getOrderString(int32_t n);                       ///< "1st", "112th"
/// "2 day(s) left" (or "later"), and on the last day "01 : 02 : 03".
std::string formatCountDownTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, bool left);
/// A name of more than 10 bytes becomes at most 8 bytes and "...".
std::string playerNameFormat(std::string_view name);
/// The address to fetch a head picture from; empty when there is no usable picture.
std::string formatHeadePicUrl(std::string_view url);
/// Experience is kept in hundredths. From a billion on it is shortened: "1.23B".
std::string formatExp(int64_t hundredths);

// Paths. The separator is the last backslash, or without one the last slash.

/// Backslashes become slashes, and trailing slashes go.
std::string formatDir(std::string_view path);
std::string getFileDir(std::string_view path);
std::string getFileNameWithExt(std::string_view path);
std::string getFileNameWithoutExt(std::string_view path);
std::string getFileExt(std::string_view path);
std::string removeFileExt(std::string_view path);
std::string getFileFullPath(std::string_view directory, std::string_view name);
/// Number `index` of "1.2.3", counted from 0; 0 when there is none.
int32_t getVersionPart(std::string_view version, size_t index);

// Encodings. Whatever is malformed becomes U+FFFD.

std::u16string utf8to16(std::string_view text);
std::string utf16to8(std::u16string_view text);
std::u32string utf8to32(std::string_view text);
/// The same into `codePoints`, which keeps its memory: text decoded again and again allocates nothing once it fits.
void utf8to32(std::string_view text, std::u32string& codePoints);
std::string utf32to8(std::u32string_view text);

/// The length of `data` in four little-endian bytes, then its zlib stream.
std::optional<std::string> compressData(std::string_view data);
/// Nothing for data that is damaged or does not have the length it claims.
std::optional<std::string> uncompressData(std::string_view data);
/// Decodes, XORs with the repeated key and encodes again; nothing for an empty key or no data.
std::optional<std::string> xorBase64String(std::string_view base64Text, std::string_view key);

}  // namespace StringUtil
