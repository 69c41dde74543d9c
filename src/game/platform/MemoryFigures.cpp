/*
 * Picks figures out of kernel texts line by line, by the name at the start of a line.
 */
#include "game/platform/MemoryFigures.h"

#include "base/StringUtil.h"

std::optional<int64_t> MemoryFigures::sumOf(std::string_view text, std::initializer_list<std::string_view> names)
{
    std::optional<int64_t> sum;
    for (const std::string& line : StringUtil::splitString(text, "\n")) {
        for (const std::string_view name : names) {
            // Only the start counts, so "SwapCached:" does not match "Cached:". A matching line
            // with 0 still gives a sum, unlike no match.
            if (line.starts_with(name))
                sum = sum.value_or(0) + StringUtil::str2int64(line.substr(name.size()));
        }
    }
    return sum;
}

int64_t MemoryFigures::proportionalSetSize(std::string_view smaps)
{
    int64_t total = 0;
    bool counted = false;
    for (const std::string& line : StringUtil::splitString(smaps, "\n")) {
        // A mapping begins with "start-end permissions ...", in addresses of any width.
        const size_t blank = line.find(' ');
        // In "7f00-8000 ---p" the dash precedes the first blank, so it is a header, and its
        // missing read permission excludes the lines up to the next header.
        if (blank != std::string::npos && line.find('-') < blank)
            counted = line[blank + 1] != '-' && line.find("/tmp/sqlite-heap") == std::string::npos;
        else if (counted)
            total += sumOf(line, {"Pss:"}).value_or(0);
    }
    return total;
}
