#pragma once

#include "base/Format.h"

#include <string>
#include <string_view>
#include <vector>

/// A message with the placeholders "#0" to "#9", so that a translation can reorder and repeat its arguments:
/// `StringBuilder::format("#1 of #0").add(9).add("three").build()`.
///
/// "##" is one "#", and a placeholder without an argument produces nothing.
class StringBuilder {
public:
    explicit StringBuilder(std::string_view format);
    static StringBuilder format(std::string_view format) { return StringBuilder(format); }

    /// Appends the next argument: a text, an integer in decimal, or a float with six decimals.
    StringBuilder& add(FormatArg value) { return add(value, "%s"); }
    /// Appends the next argument through a printf-style format such as "%02d".
    StringBuilder& add(FormatArg value, std::string_view valueFormat);

    std::string build() const;

private:
    struct REPLACE_INFO_tag {
        std::string literal;
        int32_t index = -1;  ///< The argument after the literal; -1 for none.
    };

    std::vector<REPLACE_INFO_tag> m_segments;
    std::vector<std::string> m_arguments;
};
