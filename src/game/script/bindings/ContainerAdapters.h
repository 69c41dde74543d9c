#pragma once

#include "base/ByteArray.h"
#include "game/script/bindings/Runtime.h"
#include "game/utils/GameDefine.h"

#include <vector>

/// Vectors and byte buffers for scripts: whatever would pass their bounds raises a Lua error.
namespace script {

using vector_int_ = std::vector<int32_t>;
using vector_short_ = std::vector<int16_t>;
using vector_string_ = std::vector<std::string>;
using vector_Point_ = std::vector<Point>;
using vector_OFFSET_INFO_ = std::vector<GameDefine::OFFSET_INFO>;

/// Requires `0 <= value <= most`.
void checkRange(lua_State* lua, int64_t value, int64_t most);

template <class T>
const T& elementAt(const std::vector<T>* self, int32_t index, lua_State* lua)
{
    checkRange(lua, index, std::ssize(*self) - 1);
    return (*self)[index];
}

template <class T, class Value>
void setElementAt(std::vector<T>* self, int32_t index, const Value& value, lua_State* lua)
{
    checkRange(lua, index, std::ssize(*self) - 1);
    (*self)[index] = value;
}

ByteArray makeBytes();
ByteArray makeBytes(int32_t capacity, lua_State* lua);
ByteArray makeBytes(const ByteArray& other);
String getBuffer(const ByteArray* self);
void setCapcity(ByteArray* self, int32_t capacity, lua_State* lua);
bool expand(ByteArray* self, int32_t capacity, lua_State* lua);
void memSet(ByteArray* self, uint8_t value, int32_t count, lua_State* lua);

// The only raw memory whose size is known is that of another buffer.
void writeBuffer(ByteArray* self, const ByteArray& source, int32_t count, lua_State* lua);
inline constexpr auto writeByteArray = writeBuffer;
/// The destination becomes a copy of the next `count` bytes; the position stays.
void readBuffer(const ByteArray* self, ByteArray& destination, int32_t count, lua_State* lua);

// A read-only buffer is one whose bytes cannot be changed: its position can.
bool setPosition(const ByteArray* self, int32_t position);
/// The buffer, once it is known to hold so many more bytes.
ByteArray& readable(const ByteArray* self, int32_t count, lua_State* lua);

template <class T>
constexpr auto reader(T (ByteArray::*read)())
{
    return [read](const ByteArray* self, lua_State* lua) { return (readable(self, sizeof(T), lua).*read)(); };
}

inline constexpr auto readChar = reader(&ByteArray::readChar);
inline constexpr auto readUChar = reader(&ByteArray::readUChar);
inline constexpr auto readShort = reader(&ByteArray::readShort);
inline constexpr auto readUshort = reader(&ByteArray::readUshort);
inline constexpr auto readInt = reader(&ByteArray::readInt);
inline constexpr auto readUInt = reader(&ByteArray::readUInt);
inline constexpr auto readInt64 = reader(&ByteArray::readInt64);
inline constexpr auto readUInt64 = reader(&ByteArray::readUInt64);
String readString(const ByteArray* self);
String readString(const ByteArray* self, int32_t length, lua_State* lua);

}  // namespace script
