#include "base/ByteArray.h"

#include "base/StreamReader.h"
#include "base/StreamWriter.h"

#include <algorithm>
#include <limits>

ByteArray::ByteArray(std::span<const uint8_t> bytes) : m_data(bytes.begin(), bytes.end()), m_size(getCapacity()) {}

bool ByteArray::setPosition(int32_t position)
{
    if (position < 0 || position > m_size)
        return false;
    m_position = position;
    return true;
}

bool ByteArray::reSize(int32_t size)
{
    if (size < 0 || size > getCapacity())
        return false;
    m_size = size;
    m_position = 0;
    return true;
}

void ByteArray::setCapcity(int32_t capacity)
{
    m_data.resize(static_cast<size_t>(std::max(capacity, 0)));
    m_data.shrink_to_fit();
    reSize(std::min(m_size, getCapacity()));
}

bool ByteArray::expand(int32_t capacity)
{
    if (capacity <= getCapacity())
        return false;
    m_data.resize(static_cast<size_t>(capacity));
    return true;
}

bool ByteArray::memSet(uint8_t value, int32_t size)
{
    if (!reSize(size))
        return false;
    std::fill_n(m_data.begin(), size, value);
    return true;
}

bool ByteArray::writeBuffer(const void* source, int32_t count)
{
    constexpr int64_t kMaxCapacity = std::numeric_limits<int32_t>::max();
    const int64_t end = int64_t{m_position} + count;
    if (count < 0 || end > kMaxCapacity || (!source && count > 0))
        return false;

    if (end > getCapacity())
        expand(static_cast<int32_t>(std::clamp(int64_t{2} * getCapacity(), end, kMaxCapacity)));
    std::copy_n(static_cast<const uint8_t*>(source), count, m_data.begin() + m_position);
    m_position += count;
    m_size = std::max(m_size, m_position);
    return true;
}

void ByteArray::writeString(std::string_view text)
{
    const std::string terminated(text);
    writeBuffer(terminated.c_str(), static_cast<int32_t>(terminated.size() + 1));
}

void ByteArray::writeLengthLeadString(std::string_view text)
{
    const auto length = static_cast<int32_t>(text.size());
    writeInt(length);
    writeBuffer(text.data(), length);
}

bool ByteArray::writeByteArray(const ByteArray& other, int32_t count)
{
    if (count < 0 || count > other.m_size)
        return false;
    // The other may be this array, whose bytes move when it grows.
    const std::vector<uint8_t> bytes(other.m_data.begin(), other.m_data.begin() + count);
    return writeBuffer(bytes.data(), count);
}

bool ByteArray::fromStreamReader(StreamReader& reader, int32_t count)
{
    const uint8_t* bytes = reader.getBuffer();
    return reader.skip(count) && writeBuffer(bytes, count);
}

std::string ByteArray::readString()
{
    const auto begin = m_data.begin() + m_position;
    const auto end = m_data.begin() + m_size;
    const auto terminator = std::find(begin, end, 0);
    if (terminator == end)
        return {};
    m_position += static_cast<int32_t>(terminator - begin) + 1;
    return {begin, terminator};
}

std::string ByteArray::readString(int32_t count)
{
    if (count < 0 || count > getUnread())
        return {};
    const auto begin = m_data.begin() + m_position;
    m_position += count;
    return {begin, begin + count};
}

std::string ByteArray::readLengthLeadString()
{
    const int32_t start = m_position;
    const int32_t length = readInt();
    if (length < 0 || length > getUnread()) {
        m_position = start;
        return {};
    }
    return readString(length);
}

bool ByteArray::readBuffer(void* destination, int32_t count) const
{
    return count >= 0 && StreamReader(getBuffer() + m_position, getUnread()).read(destination, count);
}

void ByteArray::toStreamWriter(StreamWriter& writer, int32_t count) const
{
    writer.write(getBuffer() + m_position, std::min(getUnread(), count));
}
