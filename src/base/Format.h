#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// One argument of a printf-style format, with its real type. It only borrows text.
struct FormatArg {
    template <typename T>
        requires std::is_enum_v<T>
    FormatArg(T number) : FormatArg(static_cast<std::underlying_type_t<T>>(number))
    {}
    template <std::signed_integral T>
    FormatArg(T number) : value(static_cast<int64_t>(number)), bytes(sizeof(T))
    {}
    template <std::unsigned_integral T>
    FormatArg(T number) : value(static_cast<uint64_t>(number)), bytes(sizeof(T))
    {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "(null)")) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const void* pointer) : value(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))) {}

    std::variant<int64_t, uint64_t, double, std::string_view> value;
    uint8_t bytes = sizeof(uint64_t);  ///< Width of an integer, for showing a negative one as unsigned.
};

namespace StringUtil {

/// `strformat` over a list. `escape`, when given, is applied to the text of each argument.
std::string vstrformat(std::string_view format, std::initializer_list<FormatArg> args,
                       std::string (*escape)(std::string_view) = nullptr);

/// printf-style formatting that is safe with any format, a translated one included.
///
/// Flags, width and precision work as in printf. Length modifiers are ignored, since each argument knows its type:
/// "%d" shows an int64_t whole, and "%s" takes a std::string or a number. A conversion with no argument left
/// produces nothing. Callable from any thread.
template <typename... Args>
std::string strformat(std::string_view format, const Args&... args)
{
    return vstrformat(format, {FormatArg(args)...});
}

}  // namespace StringUtil

using StringUtil::strformat;
