#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the streams copy numbers as they lie in memory");

/// Reads little-endian values from a bounded run of bytes. Every read is all or nothing: one that fails copies
/// nothing and leaves the position alone, so a narrower read after it may still succeed.
class StreamReader {
public:
    /// Borrows the bytes, which must outlive the reader.
    explicit StreamReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    StreamReader(const void* buffer, int32_t size)
        : m_bytes(static_cast<const uint8_t*>(buffer), buffer && size > 0 ? static_cast<size_t>(size) : 0)
    {}

    /// Takes the bytes over.
    explicit StreamReader(std::vector<uint8_t>&& bytes) : m_owned(std::move(bytes)), m_bytes(m_owned) {}

    StreamReader(StreamReader&&) = default;
    StreamReader& operator=(StreamReader&&) = default;

    /// Fails for a null destination or when fewer bytes remain. A length of 0 or less copies nothing and succeeds.
    bool read(void* destination, int32_t length)
    {
        if (!destination || length > getSize())
            return false;
        if (length > 0) {
            std::memcpy(destination, getBuffer(), static_cast<size_t>(length));
            m_position += length;
        }
        return true;
    }

    template <class Number>
        requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    bool read(Number& value)
    {
        return read(&value, sizeof value);
    }

    /// One byte; anything but 0 is true.
    bool read(bool& value)
    {
        uint8_t byte = 0;
        if (!read(byte))
            return false;
        value = byte != 0;
        return true;
    }

    /// Fails for a negative length or when fewer bytes remain.
    bool skip(int32_t length)
    {
        if (length < 0 || length > getSize())
            return false;
        m_position += length;
        return true;
    }

    void reset() { m_position = 0; }

    /// The first unread byte.
    const uint8_t* getBuffer() const { return m_bytes.data() + m_position; }
    /// The number of unread bytes.
    int32_t getSize() const { return static_cast<int32_t>(m_bytes.size()) - m_position; }
    int32_t getPosition() const { return m_position; }

private:
    std::vector<uint8_t> m_owned;
    std::span<const uint8_t> m_bytes;
    int32_t m_position = 0;
};
