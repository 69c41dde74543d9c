/*
 * Turns text into numbers and back, and takes apart or rebuilds strings, paths and display texts.
 * The number readers pass through skipToNumber before std::from_chars, whose failures they turn
 * into 0, a limit or an empty optional. Several path functions share findLastSeparator or
 * formatDir, and replaceString is splitString followed by joinString, so a change to one of these
 * helpers shows in its callers. Sizes are counted in bytes, and letter mapping touches ASCII
 * letters alone.
 */
#include "base/StringUtil.h"

#include "base/Localization.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr auto npos = std::string_view::npos;

/// Drops what the C library's readers accept before a number and std::from_chars does not.
std::string_view skipToNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so reads as the integer 0,
    // not as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

template <typename Integer>
Integer readInteger(std::string_view text)
{
    text = skipToNumber(text);
    Integer value = 0;
    // from_chars leaves value at 0 when there are no digits. Out of range, the sign picks the
    // limit: "-3000000000" as int32_t gives -2147483648.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    return value;
}

std::string mapLetters(std::string_view text, char firstFrom, char firstTo)
{
    constexpr int kLetters = 26;
    std::string mapped(text);
    for (char& c : mapped) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
        if (c >= firstFrom && c < firstFrom + kLetters)
            c = static_cast<char>(c - firstFrom + firstTo);
    }
    return mapped;
}

size_t findLastSeparator(std::string_view path)
{
    const size_t backslash = path.rfind('\\');
    // A backslash wins even over a later slash: "a\b/c" splits into "a" and "b/c".
    return backslash != npos ? backslash : path.rfind('/');
}

const char* orderSuffix(int32_t n)
{
    // 11 to 13 must be caught before the last digit decides: 112 gives "th", 122 gives "nd".
    if (n % 100 >= 11 && n % 100 <= 13)
        return "th";
    switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

}  // namespace

namespace StringUtil {

int32_t str2int(std::string_view text)
{
    return readInteger<int32_t>(text);
}

int64_t str2int64(std::string_view text)
{
    return readInteger<int64_t>(text);
}

float str2float(std::string_view text)
{
    text = skipToNumber(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<uint32_t> strHex2Uint(std::string_view text)
{
    text = skipToNumber(text);
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    uint32_t value = 0;
    // Any error counts, so a minus sign or a value of more than 32 bits gives nothing, while
    // "12xy" stops at the x and gives 0x12.
    if (std::from_chars(text.data(), text.data() + text.size(), value, 16).ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<bool> str2bool(std::string_view text)
{
    const std::string lower = tolower(text);
    if (lower != "true" && lower != "false")
        return std::nullopt;
    return lower == "true";
}

std::string int2str(int32_t value)
{
    return std::to_string(value);
}

std::string int642str(int64_t value)
{
    return std::to_string(value);
}

std::string float2str(float value)
{
    return strformat("%f", value);
}

std::string hex2str(uint32_t value)
{
    return strformat("0x%08X", value);
}

std::string bool2str(bool value)
{
    return value ? "true" : "false";
}

std::string getBufferString(std::span<const uint8_t> bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
        text += strformat("%02X ", byte);
    return text;
}

void strNCopy(std::span<char> dest, std::string_view text)
{
    std::ranges::fill(dest, '\0');
    text.copy(dest.data(), dest.size());
}

std::string tolower(std::string_view text)
{
    return mapLetters(text, 'A', 'a');
}

std::string toupper(std::string_view text)
{
    return mapLetters(text, 'a', 'A');
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty separator would be found at 0 with nothing to remove, and the loop would never
        // end; npos makes the whole text one piece instead.
        const size_t end = separator.empty() ? npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == npos ? text.size() : end + separator.size());
    }
    return pieces;
}

std::string joinString(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

size_t replaceString(std::string& text, std::string_view from, std::string_view to)
{
    const auto pieces = splitString(text, from);
    // An empty `from` also yields a single piece and so changes nothing.
    if (pieces.size() < 2)
        return 0;
    text = joinString(pieces, to);
    return pieces.size();
}

bool isSpace(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == npos;
}

bool isValidPasswordFormat(std::string_view text)
{
    return text.size() >= 4 && text.size() <= 16 && text.find(' ') == npos;
}

bool isValidEmailFormat(std::string_view text)
{
    const size_t at = text.find('@');
    const size_t dot = text.find('.');
    return at != npos && dot != npos && dot != at + 1;
}

std::string formatStringWithComma(std::string_view digits)
{
    const size_t signLength = digits.starts_with('-') ? 1 : 0;
    std::string text(digits);
    // Works from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567". Counting the sign keeps "-123" from becoming "-,123".
    for (size_t end = text.size(); end > signLength + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string getOrderString(int32_t n)
{
    return int2str(n) + locateGetTranslation(orderSuffix(n));
}

std::string formatCountDownTime(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, bool left)
{
    if (days > 0)
        return strformat(locateGetTranslation(left ? "%d day(s) left" : "%d day(s) later"), days);

    // A part of 0 or less takes the fixed "00" text, which has no place for the number passed
    // along.
    return strformat(locateGetTranslation(hours > 0 ? "%02d : " : "00 : "), hours) +
           strformat(locateGetTranslation(minutes > 0 ? "%02d : " : "00 : "), minutes) +
           strformat(locateGetTranslation(seconds > 0 ? "%02d" : "00"), seconds);
}

std::string playerNameFormat(std::string_view name)
{
    constexpr size_t kLongestWholeName = 10;
    constexpr size_t kKeptBytes = 8;
    if (name.size() <= kLongestWholeName)
        return std::string(name);
    // The cut may fall short of 8 bytes: with three-byte characters it moves back to 6, so two
    // characters remain.
    return std::string(cutAtCodePoint(name, kKeptBytes)) + "...";
}

std::string formatHeadePicUrl(std::string_view url)
{
    if (url.empty() || url == "null" || url == "NULL" || url.ends_with(".gif"))
        return {};
    if (url.starts_with("http://") || url.starts_with("https://"))
        return std::string(url);
    // Only the scheme is added, so the rest must bring its own "//".
    return "http:" + std::string(url);
}

std::string formatExp(int64_t hundredths)
{
    constexpr int64_t kBillion = 1'000'000'000;
    const int64_t experience = hundredths / 100;
    if (experience < kBillion)
        return int642str(experience);
    // Both parts are cut, not rounded: 123456789012 hundredths are 1234567890, whose remainder
    // 234567890 / 10000000 gives 23, so "1.23B".
    return strformat("%d.%02dB", experience / kBillion, experience % kBillion / (kBillion / 100));
}

std::string formatDir(std::string_view path)
{
    std::string directory(path);
    std::ranges::replace(directory, '\\', '/');
    while (directory.ends_with('/'))
        directory.pop_back();
    return directory;
}

std::string getFileDir(std::string_view path)
{
    const size_t separator = findLastSeparator(path);
    return std::string(path.substr(0, separator == npos ? 0 : separator));
}

std::string getFileNameWithExt(std::string_view path)
{
    const size_t separator = findLastSeparator(path);
    return std::string(path.substr(separator == npos ? 0 : separator + 1));
}

std::string getFileNameWithoutExt(std::string_view path)
{
    // The directory goes first, because removeFileExt cuts at the last dot anywhere: "v1.2/readme"
    // gives "readme" here.
    return removeFileExt(getFileNameWithExt(path));
}

std::string getFileExt(std::string_view path)
{
    const size_t dot = path.rfind('.');
    return dot == npos ? std::string() : std::string(path.substr(dot + 1));
}

std::string removeFileExt(std::string_view path)
{
    return std::string(path.substr(0, path.rfind('.')));
}

std::string getFileFullPath(std::string_view directory, std::string_view name)
{
    const std::string prefix = formatDir(directory);
    // An empty directory adds no slash, which would make a relative name start at the root.
    return prefix.empty() ? std::string(name) : prefix + '/' + std::string(name);
}

int32_t getVersionPart(std::string_view version, size_t index)
{
    const auto parts = splitString(version, ".");
    // Reading stops at the first other character, so part 2 of "1.2.3b" is 3, and a shorter
    // version counts as filled up with zeros.
    return index < parts.size() ? str2int(parts[index]) : 0;
}

}  // namespace StringUtil
