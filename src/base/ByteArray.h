#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class StreamReader;
class StreamWriter;

/// A growable buffer with one position for reading and writing little-endian values.
///
/// Scripts call it on bytes from the server, so nothing is trusted: a read that would pass the size gives 0 or the
/// empty string and leaves the position alone, and a negative position or count is refused.
class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(int32_t capacity) { setCapcity(capacity); }
    /// A copy of the bytes, positioned at their start.
    explicit ByteArray(std::span<const uint8_t> bytes);

    const uint8_t* getBuffer() const { return m_data.data(); }
    int32_t getSize() const { return m_size; }
    int32_t getCapacity() const { return static_cast<int32_t>(m_data.size()); }
    int32_t getPosition() const { return m_position; }

    /// False outside 0 to the size.
    bool setPosition(int32_t position);
    /// Sets the size, within the capacity, and goes to the start.
    bool reSize(int32_t size);
    /// Keeps as many bytes as fit, and goes to the start.
    void setCapcity(int32_t capacity);
    /// Grows to this capacity and keeps the position; false when it is that large already.
    bool expand(int32_t capacity);
    /// Becomes `size` bytes of `value`, within the capacity, and goes to the start.
    bool memSet(uint8_t value, int32_t size);

    // A write goes to the position and moves it; the buffer at least doubles when it must grow.

    bool writeBuffer(const void* source, int32_t count);
    void writeChar(int8_t value) { write(value); }
    void writeUChar(uint8_t value) { write(value); }
    void writeShort(int16_t value) { write(value); }
    void writeUshort(uint16_t value) { write(value); }
    void writeInt(int32_t value) { write(value); }
    void writeUInt(uint32_t value) { write(value); }
    void writeInt64(int64_t value) { write(value); }
    void writeUInt64(uint64_t value) { write(value); }
    /// The bytes and a zero.
    void writeString(std::string_view text);
    /// A 32-bit length and the bytes.
    void writeLengthLeadString(std::string_view text);
    /// The first `count` bytes of the other; false when it has fewer.
    bool writeByteArray(const ByteArray& other, int32_t count);
    /// The reader's next `count` bytes; false when it has fewer.
    bool fromStreamReader(StreamReader& reader, int32_t count);

    /// 0 to 255, like `readUChar`.
    uint8_t readChar() { return read<uint8_t>(); }
    uint8_t readUChar() { return read<uint8_t>(); }
    int16_t readShort() { return read<int16_t>(); }
    uint16_t readUshort() { return read<uint16_t>(); }
    int32_t readInt() { return read<int32_t>(); }
    uint32_t readUInt() { return read<uint32_t>(); }
    int64_t readInt64() { return read<int64_t>(); }
    uint64_t readUInt64() { return read<uint64_t>(); }
    /// Up to a zero, which is skipped.
    std::string readString();
    std::string readString(int32_t count);
    std::string readLengthLeadString();

    // These two leave the position where it is.

    bool readBuffer(void* destination, int32_t count) const;
    /// At most `count` of the bytes from the position on.
    void toStreamWriter(StreamWriter& writer, int32_t count) const;

private:
    int32_t getUnread() const { return m_size - m_position; }

    template <class Number>
    void write(Number value)
    {
        writeBuffer(&value, sizeof value);
    }

    template <class Number>
    Number read()
    {
        Number value = 0;
        if (readBuffer(&value, sizeof value))
            m_position += static_cast<int32_t>(sizeof value);
        return value;
    }

    std::vector<uint8_t> m_data;  ///< As long as the capacity.
    int32_t m_size = 0;
    int32_t m_position = 0;
};
