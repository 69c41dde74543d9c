/*
 * Decodes a message by handing each member of its fields list to the read overload for its type.
 * Records recurse through a reader of their own, lists go through readItems, and map values
 * through readMapped. All of them draw on one shared stream, so every read sets the position for
 * the next, and the order of the calls must match the wire.
 */
#pragma once

#include "base/StreamReader.h"
#include "protocol/IMsgLoc.h"
#include "protocol/Wire.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

/// Fills the fields of a `fields` list from a stream. A field that is not there keeps its value, and the fields after
/// it are still tried. Containers grow only by items that were really read, never by a count from the wire.
class FieldReader {
public:
    explicit FieldReader(StreamReader& stream) : m_stream(stream) {}

    // The comma fold runs from left to right, which keeps wire order. The &= does not
    // short-circuit, so a failed field does not stop the later ones.
    void operator()(auto&&... fields) { ((m_complete &= read(fields)), ...); }

private:
    // Each overload returns whether all of its field was there.

    template <class Value>
    bool read(Value& value)
    {
        if constexpr (std::is_class_v<Value>) {
            // The record's own reader starts out complete, so the result speaks for this record
            // alone and not for a field that was missing before it.
            FieldReader record(m_stream);
            value.fields(record);
            return record.m_complete;
        } else {
            return m_stream.read(value);
        }
    }

    bool read(std::string& text)
    {
        // readString takes a cut string for an empty one, but a record that ends in one is incomplete.
        uint32_t length = 0;
        // A second reader over the same bytes checks the length without moving m_stream. A length
        // of 5 with 3 bytes left counts as not present.
        StreamReader ahead(m_stream.getBuffer(), m_stream.getSize());
        const bool present = ahead.read(length) && std::cmp_less_equal(length, ahead.getSize());
        // readString stands first so that it runs even when present is false.
        return IMsg::readString(text, m_stream) && present;
    }

    template <class Value, size_t Size>
    bool read(std::array<Value, Size>& values)
    {
        // Unlike a fields list, an array stops at its first missing element; the rest keep their
        // values.
        return std::ranges::all_of(values, [this](Value& value) { return read(value); });
    }

    template <class Width, class Container, wire::CutRecord Cut>
    bool read(wire::List<Width, Container, Cut>& list)
    {
        Width count = 0;
        const bool counted = read(count);
        // readItems comes first so that a missing count, left at 0, still clears the old items.
        return readItems<Cut>(list.items, count) && counted;
    }

    template <class Width, class Container>
    bool read(wire::Count<Width, Container>& count)
    {
        return read(count.value);
    }

    template <class Width, class Container>
    bool read(wire::Items<Width, Container>& list)
    {
        // The count was read earlier as a field of its own, so the wire::Count must come before
        // its items in the fields list.
        return readItems<wire::CutRecord::Dropped>(list.count.items, list.count.value);
    }

    template <class Width, class Container, wire::Repeat OnRepeat>
    bool read(wire::Map<Width, Container, OnRepeat>& map)
    {
        map.entries.clear();
        Width count = 0;
        if (!read(count))
            return false;
        for (; count > 0; --count) {
            typename Container::key_type key{};
            typename Container::mapped_type value{};
            const bool hasKey = read(key);
            // The value is read even if the key was missing, but an entry is stored only when both
            // are whole.
            if (!readMapped<Width>(value) || !hasKey)
                return false;

            // If key 1 arrives with 10 and then 20, FirstWins keeps 10 and LastWins keeps 20.
            // Otherwise the values are lists, and [10] and [20] join to [10, 20].
            if constexpr (OnRepeat == wire::Repeat::FirstWins) {
                map.entries.try_emplace(key, std::move(value));
            } else if constexpr (OnRepeat == wire::Repeat::LastWins) {
                map.entries.insert_or_assign(key, std::move(value));
            } else {
                auto& joined = map.entries[key];
                joined.insert(joined.end(), value.begin(), value.end());
            }
        }
        return true;
    }

    template <class Value>
    bool read(wire::Block<Value>& block)
    {
        // Rules out types with padding, as the raw bytes are copied straight over the object.
        static_assert(std::has_unique_object_representations_v<Value>);
        return m_stream.read(&block.value, sizeof(Value));
    }

    template <class Width>
    bool read(wire::Bytes<Width>& field)
    {
        field.bytes.clear();
        Width count = 0;
        // The count is held against the limit and the bytes left before anything is copied. A
        // refused count leaves the bytes empty and its data unskipped.
        if (!read(count) || count > field.limit || std::cmp_greater(count, m_stream.getSize()))
            return false;
        field.bytes.assign(m_stream.getBuffer(), m_stream.getBuffer() + count);
        return m_stream.skip(static_cast<int32_t>(count));
    }

    bool read(wire::FixedText& field)
    {
        const uint8_t* begin = m_stream.getBuffer();
        if (!m_stream.skip(field.size))
            return false;
        // The text ends at the first zero byte or after maxRead bytes, yet the whole size has been
        // skipped. maxRead must not exceed size, because only that many bytes are known to be
        // there.
        field.text.assign(begin, std::find(begin, begin + field.maxRead, 0));
        return true;
    }

    bool read(wire::Decimal& field) { return IMsgLoc::readInt64FromString(field.value, m_stream); }

    template <wire::CutRecord Cut, class Container>
    bool readItems(Container& items, uint32_t count)
    {
        items.clear();
        for (; count > 0; --count) {
            // Stops a count that promises too much: 1000 with data for three whole items yields
            // three, and no blank fourth.
            if (m_stream.getSize() == 0)
                return false;

            typename Container::value_type item{};
            if constexpr (Cut == wire::CutRecord::RepeatsPrevious) {
                // Starting from a copy of the last item means that fields cut off at the end show
                // that item's values.
                if (!items.empty())
                    item = items.back();
            }
            const bool complete = read(item);
            // If the second item is cut, Dropped leaves one item, while the other modes add it
            // with whatever was read.
            if (complete || Cut != wire::CutRecord::Dropped)
                items.insert(items.end(), std::move(item));
            if (!complete)
                return false;
        }
        return true;
    }

    template <class Width, class Value>
    bool readMapped(Value& value)
    {
        if constexpr (std::is_arithmetic_v<Value>) {
            return read(value);
        } else {
            // A value that is not a number is a list, whose count has the same width as the map's
            // own.
            auto list = wire::list<Width>(value);
            return read(list);
        }
    }

    StreamReader& m_stream;
    bool m_complete = true;
};
