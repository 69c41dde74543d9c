/*
 * Keeps the bytes at the front of a vector whose size is mere capacity, while m_size counts those
 * written, and appends by overwriting at m_size and then advancing it.
 */
#include "base/StreamWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr size_t kInitialStorage = 128;

}  // namespace

StreamWriter::StreamWriter() : m_storage(kInitialStorage) {}

bool StreamWriter::write(const void* source, int32_t length)
{
    if (!write(m_size, source, length))
        return false;
    m_size += std::max(length, 0);
    return true;
}

bool StreamWriter::write(int32_t offset, const void* source, int32_t length)
{
    // Subtracting the offset avoids the overflow that offset + length could cause.
    if (!source || offset < 0 || length > std::numeric_limits<int32_t>::max() - offset)
        return false;
    if (length <= 0)
        return true;
    const size_t end = static_cast<size_t>(offset) + static_cast<size_t>(length);
    if (m_storage.size() < end)
        m_storage.resize(end);
    std::memcpy(m_storage.data() + offset, source, static_cast<size_t>(length));
    return true;
}

void StreamWriter::truncate(int32_t size)
{
    m_size = std::clamp(size, 0, m_size);
}

void StreamWriter::dropFront(int32_t count)
{
    count = std::clamp(count, 0, m_size);
    if (count == 0)
        return;
    m_size -= count;
    // The two ranges overlap when more is kept than dropped, which memcpy does not allow.
    std::memmove(m_storage.data(), m_storage.data() + count, static_cast<size_t>(m_size));
}
