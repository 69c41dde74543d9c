#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

/// A growable buffer to which little-endian values are appended. It keeps its storage when it is emptied, so a
/// writer that is reused stops allocating.
class StreamWriter {
public:
    StreamWriter();

    /// Appends. Fails for a null source. A length of 0 or less writes nothing and succeeds.
    bool write(const void* source, int32_t length);

    template <class Number>
        requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    bool write(Number value)
    {
        return write(&value, sizeof value);
    }

    /// Overwrites bytes at an offset and leaves the written size alone. Fails for a negative offset.
    bool write(int32_t offset, const void* source, int32_t length);

    void reset() { m_size = 0; }
    /// Forgets everything behind the first `size` bytes.
    void truncate(int32_t size);
    /// Forgets the first `count` bytes and moves the rest to the front.
    void dropFront(int32_t count);

    const uint8_t* getBuffer() const { return m_storage.data(); }
    int32_t getBufferSize() const { return m_size; }
    /// What has been written; valid until the next change.
    std::span<const uint8_t> getBytes() const { return {m_storage.data(), static_cast<size_t>(m_size)}; }

private:
    std::vector<uint8_t> m_storage;
    int32_t m_size = 0;
};
