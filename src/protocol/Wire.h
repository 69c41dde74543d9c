#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The vocabulary of a `fields` list. Numbers, enumerations, strings, `std::array`s and records with a `fields` list
/// of their own are named as they are; everything else says here how it lies on the wire.
namespace wire {

/// What becomes of a record inside which the frame ends. The list ends there in every case.
enum class CutRecord {
    Dropped,
    Zeroed,           ///< It joins, with its unread fields at their defaults.
    RepeatsPrevious,  ///< It joins, with its unread fields as in the record before it.
};

/// What becomes of a map entry whose key has been read before.
enum class Repeat {
    FirstWins,
    LastWins,
    Appends,  ///< The values are lists, and are joined.
};

template <class Width, class Container, CutRecord Cut>
struct List {
    Container& items;
};

/// A count of the given width, then that many items.
template <class Width, CutRecord Cut = CutRecord::Dropped, class Container>
List<Width, Container, Cut> list(Container& items)
{
    return {items};
}

template <class Width, class Container>
struct Count {
    Container& items;
    Width value = 0;
};

template <class Width, class Container>
struct Items {
    Count<Width, Container>& count;
};

/// The count of a list that stands apart from its items; name it first and `items(count)` later.
template <class Width, class Container>
Count<Width, Container> count(Container& items)
{
    return {items};
}

template <class Width, class Container>
Items<Width, Container> items(Count<Width, Container>& count)
{
    return {count};
}

template <class Width, class Container, Repeat OnRepeat>
struct Map {
    Container& entries;
};

/// A count, then that many keys each followed by its value. A value that is a list has a count of the same width.
template <class Width, Repeat OnRepeat, class Container>
Map<Width, Container, OnRepeat> map(Container& entries)
{
    return {entries};
}

template <class Value>
struct Block {
    Value& value;
};

/// A value without padding, copied whole or not at all.
template <class Value>
Block<Value> block(Value& value)
{
    return {value};
}

template <class Width>
struct Bytes {
    std::vector<uint8_t>& bytes;
    size_t limit;
};

/// A count, then that many bytes. More than `limit` bytes are written, and read, as none.
template <class Width>
Bytes<Width> bytes(std::vector<uint8_t>& data, size_t limit = SIZE_MAX)
{
    return {data, limit};
}

/// Text in a field of `size` bytes, cut or padded with zeros. A reader takes at most `maxRead` of them.
struct FixedText {
    std::string& text;
    int32_t size;
    int32_t maxRead = size;

    void operator=(std::string_view newText) { text = newText; }
};

/// A 64-bit number as a string of its decimal digits.
struct Decimal {
    int64_t& value;

    void operator=(int64_t number) { value = number; }
};

}  // namespace wire
