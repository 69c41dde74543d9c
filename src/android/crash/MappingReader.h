#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// Lists this process's memory mappings, lowest first. It allocates nothing, and is safe in a signal handler.
class MappingReader {
public:
    struct Mapping {
        uintptr_t start = 0;
        uintptr_t end = 0;
        uint64_t fileOffset = 0;
        bool readable = false;
        bool executable = false;
        std::string_view path;  ///< Empty without a file. Valid until the next call.
    };

    MappingReader();
    ~MappingReader();
    MappingReader(const MappingReader&) = delete;
    MappingReader& operator=(const MappingReader&) = delete;

    std::optional<Mapping> next();

private:
    std::string_view readLine();

    int m_descriptor;
    std::array<char, 1024> m_buffer;
    std::string_view m_unread;
    std::array<char, 512> m_line;
};
