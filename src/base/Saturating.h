#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

/// Arithmetic for numbers that come from outside, and so may be anything: a result that does not fit its type stops at
/// the type's limit.
namespace saturating {

/// The value of `To` that is nearest to a signed number. A fraction is cut off, and what is not a number gives 0.
template <std::signed_integral To>
constexpr To cast(auto value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<decltype(value)>) {
        if (__builtin_isnan(value))
            return 0;
    }
    using Wide = std::common_type_t<To, decltype(value)>;
    if (value >= static_cast<Wide>(Limits::max()))
        return Limits::max();
    return value <= static_cast<Wide>(Limits::min()) ? Limits::min() : static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T add(T a, std::type_identity_t<T> b)
{
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T subtract(T a, std::type_identity_t<T> b)
{
    T difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T multiply(T a, std::type_identity_t<T> b)
{
    T product = 0;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace saturating
