#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

/// Reads figures, in kB, from the texts that the kernel keeps under /proc.
namespace MemoryFigures {

/// The sum over the lines that begin with one of the names; nothing when no line does.
std::optional<int64_t> sumOf(std::string_view text, std::initializer_list<std::string_view> names);

/// The sum of "Pss:" in a process's smaps, without unreadable guard mappings and the database's heap.
int64_t proportionalSetSize(std::string_view smaps);

}  // namespace MemoryFigures
