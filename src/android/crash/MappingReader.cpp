#include "android/crash/MappingReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>

MappingReader::MappingReader() : m_descriptor(open("/proc/self/maps", O_RDONLY | O_CLOEXEC)) {}

MappingReader::~MappingReader()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

std::optional<MappingReader::Mapping> MappingReader::next()
{
    // "start-end rwxp offset device inode   path"
    const std::string_view line = readLine();
    const size_t dash = line.find('-');
    const size_t blank = line.find(' ');
    if (dash >= blank || blank == std::string_view::npos || line.size() < blank + 7)
        return std::nullopt;

    Mapping mapping;
    const char* end = line.data() + line.size();
    std::from_chars(line.data(), end, mapping.start, 16);
    std::from_chars(&line[dash + 1], end, mapping.end, 16);
    mapping.readable = line[blank + 1] == 'r';
    mapping.executable = line[blank + 3] == 'x';
    std::from_chars(&line[blank + 6], end, mapping.fileOffset, 16);
    if (const size_t slash = line.find('/'); slash != std::string_view::npos)
        mapping.path = line.substr(slash);
    return mapping;
}

std::string_view MappingReader::readLine()
{
    size_t length = 0;
    while (true) {
        if (m_unread.empty()) {
            const ssize_t size = read(m_descriptor, m_buffer.data(), m_buffer.size());
            if (size <= 0)
                break;
            m_unread = {m_buffer.data(), static_cast<size_t>(size)};
        }
        const char c = m_unread.front();
        m_unread.remove_prefix(1);
        if (c == '\n')
            break;
        if (length < m_line.size())
            m_line[length++] = c;
    }
    return {m_line.data(), length};
}
