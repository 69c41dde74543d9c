#include "base/Format.h"

#include "base/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace {

/// Keeps a hostile width or precision from asking for gigabytes.
constexpr int kMaxFieldWidth = 1024;

/// What stands between a "%" and its letter, and the letter.
struct Conversion {
    std::string_view flags;
    int width = 0;
    int precision = -1;
    char letter = 0;
};

std::string_view takeAnyOf(std::string_view& text, std::string_view characters)
{
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

int takeNumber(std::string_view& text)
{
    return std::min(StringUtil::str2int(takeAnyOf(text, "0123456789")), kMaxFieldWidth);
}

/// Reads a conversion from just after its "%". When there is none, `text` is left as it was.
std::optional<Conversion> takeConversion(std::string_view& text)
{
    std::string_view rest = text;
    Conversion conversion;
    conversion.flags = takeAnyOf(rest, "-+#0");
    conversion.width = takeNumber(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        conversion.precision = takeNumber(rest);
    }
    takeAnyOf(rest, "hlLjzt");
    if (rest.empty() || std::string_view("diuoxXpcsfFeEgG").find(rest.front()) == std::string_view::npos)
        return std::nullopt;
    conversion.letter = rest.front();
    text = rest.substr(1);
    return conversion;
}

/// The only place where printf sees a format: one conversion, built here to fit the type of `value`.
template <typename T>
std::string print(const Conversion& conversion, std::string_view lengthAndLetter, T value)
{
    const std::string format = "%" + std::string(conversion.flags) + "*.*" + std::string(lengthAndLetter);
    char buffer[2 * kMaxFieldWidth];
    std::snprintf(buffer, sizeof buffer, format.c_str(), conversion.width, conversion.precision, value);
    return buffer;
}

std::string printText(const Conversion& conversion, std::string_view text)
{
    if (conversion.precision >= 0)
        text = StringUtil::cutAtCodePoint(text, static_cast<size_t>(conversion.precision));
    const auto width = static_cast<size_t>(conversion.width);
    const std::string padding(width - std::min(width, text.size()), ' ');
    const bool leftAligned = conversion.flags.find('-') != std::string_view::npos;
    return leftAligned ? std::string(text) + padding : padding + std::string(text);
}

bool isFloating(char letter)
{
    return std::string_view("fFeEgG").find(letter) != std::string_view::npos;
}

std::string printFloat(Conversion conversion, double value)
{
    if (isFloating(conversion.letter))
        return print(conversion, {&conversion.letter, 1}, value);
    if (conversion.letter == 's')
        return print(conversion, "f", value);
    conversion.precision = 0;
    return print(conversion, "f", std::trunc(value));
}

template <typename Integer>
std::string printInteger(const Conversion& conversion, Integer value, size_t bytes)
{
    if (isFloating(conversion.letter))
        return printFloat(conversion, static_cast<double>(value));

    const unsigned long long bits = static_cast<uint64_t>(value) & (UINT64_MAX >> (64 - 8 * bytes));
    switch (conversion.letter) {
    case 'c': return printText(conversion, std::string(1, static_cast<char>(value)));
    case 'p': return print(conversion, "llx", bits).insert(0, "0x");
    case 'u':
    case 'o':
    case 'x':
    case 'X': return print(conversion, std::string("ll") + conversion.letter, bits);
    default: break;
    }
    if constexpr (std::is_signed_v<Integer>)
        return print(conversion, "lld", static_cast<long long>(value));
    else
        return print(conversion, "llu", bits);
}

std::string printArgument(const Conversion& conversion, const FormatArg& arg)
{
    if (const auto* text = std::get_if<std::string_view>(&arg.value))
        return printText(conversion, *text);
    if (const auto* number = std::get_if<double>(&arg.value))
        return printFloat(conversion, *number);
    if (const auto* number = std::get_if<int64_t>(&arg.value))
        return printInteger(conversion, *number, arg.bytes);
    return printInteger(conversion, std::get<uint64_t>(arg.value), arg.bytes);
}

/// Appends what `printArgument` gives for a bare conversion, which most texts and log lines are made of: any of a text,
/// or "%d", "%i", "%u" or "%s" of a whole number. Without printf, which costs several times as much. False, appending
/// nothing, for any other conversion.
bool appendPlain(std::string& out, const Conversion& conversion, const FormatArg& arg)
{
    if (!conversion.flags.empty() || conversion.width != 0 || conversion.precision >= 0)
        return false;
    if (const auto* text = std::get_if<std::string_view>(&arg.value)) {
        out += *text;
        return true;
    }
    if (std::holds_alternative<double>(arg.value) ||
        std::string_view("dius").find(conversion.letter) == std::string_view::npos)
        return false;

    char digits[24];
    const auto append = [&](auto number) {
        out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    };
    const auto* number = std::get_if<int64_t>(&arg.value);
    if (number && conversion.letter != 'u')
        append(*number);
    else
        append((number ? static_cast<uint64_t>(*number) : std::get<uint64_t>(arg.value)) &
               (UINT64_MAX >> (64 - 8 * arg.bytes)));
    return true;
}

}  // namespace

std::string StringUtil::vstrformat(std::string_view format, std::initializer_list<FormatArg> args,
                                   std::string (*escape)(std::string_view))
{
    std::string result;
    const FormatArg* next = args.begin();
    for (size_t percent = 0; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (const auto conversion = takeConversion(format)) {
            if (next == args.end())
                continue;
            if (!escape && appendPlain(result, *conversion, *next)) {
                ++next;
                continue;
            }
            const std::string text = printArgument(*conversion, *next++);
            result += escape ? escape(text) : text;
        } else {
            result += '%';
            if (format.starts_with('%'))
                format.remove_prefix(1);
        }
    }
    return result += format;
}
