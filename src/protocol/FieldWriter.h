/*
 * Turns a record into bytes by passing a writer to the record's own `fields` list, which calls it
 * back with the fields in wire order. The type of each field picks a `write` overload, and a
 * nested record starts the same process again on the same stream. The first failure is held in
 * `m_ok`, stops the fields after it and becomes the result of `writeFields`.
 */
#pragma once

#include "base/StreamWriter.h"
#include "protocol/IMsgLoc.h"
#include "protocol/Wire.h"

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

/// Appends the fields of a `fields` list to a stream.
class FieldWriter {
public:
    /// Writes a message or a record. False when a list is longer than its count can say.
    template <class Record>
    static bool writeFields(const Record& record, StreamWriter& stream)
    {
        FieldWriter writer(stream);
        // The list is shared with the reader and so is not const; nothing here changes a field.
        const_cast<Record&>(record).fields(writer);
        return writer.m_ok;
    }

    // The fold stops at the first field that fails. `m_ok` carries the failure into later calls,
    // since one `fields` list may call the writer several times, as `Msg7DayRewardInit` does.
    void operator()(const auto&... fields) { m_ok = m_ok && (write(fields) && ...); }

private:
    explicit FieldWriter(StreamWriter& stream) : m_stream(stream) {}

    template <class Value>
    bool write(const Value& value)
    {
        if constexpr (std::is_class_v<Value>)
            return writeFields(value, m_stream);
        else
            return m_stream.write(value);
    }

    bool write(const std::string& text) { return IMsg::writeString(text, m_stream); }

    template <class Value, size_t Size>
    bool write(const std::array<Value, Size>& values)
    {
        return writeItems(values);
    }

    template <class Width, class Container, wire::CutRecord Cut>
    bool write(const wire::List<Width, Container, Cut>& list)
    {
        return writeCount<Width>(list.items.size()) && writeItems(list.items);
    }

    // Together with `Items`, lets other fields stand between a count and its list:
    // `Msg7DayRewardInit` sends both counts first, then both lists.
    template <class Width, class Container>
    bool write(const wire::Count<Width, Container>& count)
    {
        return writeCount<Width>(count.items.size());
    }

    template <class Width, class Container>
    bool write(const wire::Items<Width, Container>& list)
    {
        return writeItems(list.count.items);
    }

    template <class Width, class Container, wire::Repeat OnRepeat>
    bool write(const wire::Map<Width, Container, OnRepeat>& map)
    {
        if (!writeCount<Width>(map.entries.size()))
            return false;
        for (const auto& [key, value] : map.entries) {
            if (!write(key) || !writeMapped<Width>(value))
                return false;
        }
        return true;
    }

    template <class Value>
    bool write(const wire::Block<Value>& block)
    {
        return m_stream.write(&block.value, sizeof(Value));
    }

    template <class Width>
    bool write(const wire::Bytes<Width>& field)
    {
        // Bytes over the limit are neither cut nor a failure: with a limit of 10, 11 bytes go out
        // as a bare count of 0.
        const size_t count = field.bytes.size() > field.limit ? 0 : field.bytes.size();
        return writeCount<Width>(count) &&
               (count == 0 || m_stream.write(field.bytes.data(), static_cast<int32_t>(count)));
    }

    bool write(const wire::FixedText& field)
    {
        // No count is sent, so the field must fill `size` bytes: 3 characters in a field of 8 are
        // followed by 5 zeros. A longer text is cut and ends without a zero.
        const auto length = static_cast<int32_t>(std::min(field.text.size(), static_cast<size_t>(field.size)));
        m_stream.write(field.text.data(), length);
        for (int32_t i = length; i < field.size; ++i)
            m_stream.write(uint8_t{0});
        return true;
    }

    bool write(const wire::Decimal& field) { return IMsgLoc::writeInt64ToString(field.value, m_stream); }

    template <class Width>
    bool writeCount(size_t count)
    {
        // Checked before the cast, which would wrap: 256 items under a `uint8_t` count would be
        // announced as 0.
        return count <= std::numeric_limits<Width>::max() && m_stream.write(static_cast<Width>(count));
    }

    template <class Container>
    bool writeItems(const Container& items)
    {
        for (const auto& item : items) {
            if (!write(item))
                return false;
        }
        return true;
    }

    template <class Width, class Value>
    bool writeMapped(const Value& value)
    {
        // A value that is not a number is sent as a list, whose count has the same width as the
        // map's own.
        if constexpr (std::is_arithmetic_v<Value>)
            return write(value);
        else
            return write(wire::list<Width>(value));
    }

    StreamWriter& m_stream;
    bool m_ok = true;
};
