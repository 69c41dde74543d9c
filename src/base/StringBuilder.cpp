/*
 * Splits a format once into pairs of literal and argument index, collects arguments as finished
 * text, and joins both only in build, so arguments may arrive after parsing and be used
 * repeatedly.
 */
#include "base/StringBuilder.h"

#include <utility>

StringBuilder::StringBuilder(std::string_view format)
{
    std::string literal;
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = format[i] == '#' && i + 1 < format.size() ? format[i + 1] : '\0';
        if (next >= '0' && next <= '9') {
            m_segments.push_back({std::exchange(literal, {}), next - '0'});
            ++i;
        } else {
            literal += format[i];
            if (next == '#')
                ++i;
        }
    }
    // The text behind the last placeholder needs its own segment, whose index stays -1; "#1 of #0"
    // ends with an empty one.
    m_segments.push_back({std::move(literal)});
}

StringBuilder& StringBuilder::add(FormatArg value, std::string_view valueFormat)
{
    m_arguments.push_back(StringUtil::vstrformat(valueFormat, {value}));
    return *this;
}

std::string StringBuilder::build() const
{
    std::string text;
    for (const auto& [literal, index] : m_segments) {
        text += literal;
        if (index >= 0 && index < std::ssize(m_arguments))
            text += m_arguments[static_cast<size_t>(index)];
    }
    return text;
}
