/*
 * Puts `checkRange` before the `ByteArray` calls that take a count or a capacity from a script, so
 * that a bad number ends in a Lua error before the buffer is touched. Reads of a known length go
 * through `readable`, which measures from the current position to the end.
 */
#include "game/script/bindings/ContainerAdapters.h"

#include <span>

namespace script {
namespace {

constexpr int32_t kLargestCapacity = 1 << 24;

/// No buffer that a script can reach was made const.
ByteArray& movable(const ByteArray* buffer)
{
    return const_cast<ByteArray&>(*buffer);
}

}  // namespace

void checkRange(lua_State* lua, int64_t value, int64_t most)
{
    // `most` may be negative: an empty vector gives -1, which refuses even index 0.
    if (value < 0 || value > most)
        fail(lua, "index or count out of range");
}

ByteArray makeBytes()
{
    return {};
}

ByteArray makeBytes(int32_t capacity, lua_State* lua)
{
    checkRange(lua, capacity, kLargestCapacity);
    return ByteArray(capacity);
}

ByteArray makeBytes(const ByteArray& other)
{
    return other;
}

String getBuffer(const ByteArray* self)
{
    return {self->getBuffer(), self->getBuffer() + self->getSize()};
}

void setCapcity(ByteArray* self, int32_t capacity, lua_State* lua)
{
    checkRange(lua, capacity, kLargestCapacity);
    self->setCapcity(capacity);
}

bool expand(ByteArray* self, int32_t capacity, lua_State* lua)
{
    checkRange(lua, capacity, kLargestCapacity);
    return self->expand(capacity);
}

void memSet(ByteArray* self, uint8_t value, int32_t count, lua_State* lua)
{
    // The limit is the capacity, not the size, so a script may fill bytes beyond those in use.
    checkRange(lua, count, self->getCapacity());
    self->memSet(value, count);
}

void writeBuffer(ByteArray* self, const ByteArray& source, int32_t count, lua_State* lua)
{
    // The source must hold the bytes, and the write must end within the largest capacity: at
    // position 16777200 at most 16 bytes may follow, however long the source is.
    checkRange(lua, count, std::min(source.getSize(), kLargestCapacity - self->getPosition()));
    self->writeByteArray(source, count);
}

void readBuffer(const ByteArray* self, ByteArray& destination, int32_t count, lua_State* lua)
{
    const ByteArray& source = readable(self, count, lua);
    // The new buffer is complete before it is assigned, so the destination may be `self`.
    destination = ByteArray(std::span(source.getBuffer() + source.getPosition(), count));
}

bool setPosition(const ByteArray* self, int32_t position)
{
    return movable(self).setPosition(position);
}

ByteArray& readable(const ByteArray* self, int32_t count, lua_State* lua)
{
    // With size 10 and position 7, a count of 3 passes and 4 raises the error.
    checkRange(lua, count, self->getSize() - self->getPosition());
    return movable(self);
}

String readString(const ByteArray* self)
{
    return movable(self).readString();
}

String readString(const ByteArray* self, int32_t length, lua_State* lua)
{
    return readable(self, length, lua).readString(length);
}

}  // namespace script
