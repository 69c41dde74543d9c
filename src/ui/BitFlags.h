#pragma once

#include <cstdint>

/// A word of state bits.
class BitFlags {
public:
    constexpr BitFlags() = default;
    constexpr explicit BitFlags(uint32_t bits) : m_bits(bits) {}

    /// Sets or clears `bits` and returns whether the word changed.
    constexpr bool set(uint32_t bits, bool on)
    {
        const uint32_t before = m_bits;
        m_bits = on ? m_bits | bits : m_bits & ~bits;
        return m_bits != before;
    }

    /// True when all of `bits` are set.
    [[nodiscard]] constexpr bool has(uint32_t bits) const { return (m_bits & bits) == bits; }
    [[nodiscard]] constexpr uint32_t value() const { return m_bits; }

    constexpr bool operator==(const BitFlags&) const = default;

private:
    uint32_t m_bits = 0;
};

/// Stores `value` and returns whether it differs from what `field` held: the body of a setter that reports a change.
template <class Field, class Value>
bool assignIfChanged(Field& field, const Value& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
