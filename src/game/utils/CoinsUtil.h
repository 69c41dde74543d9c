#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Amounts of money as the player reads them. Digits are always cut, never rounded.
namespace CoinsUtil {

/// "1,234,567", and from a billion on "1.23B". The form of most screens.
std::string format9DigitsCoinsStr(int64_t amount);

/// "999", "1K", "1.05K", "1.23M", "3.40B".
std::string formatCoinsStr(int64_t amount);

/// The amount in units of `divisor`, with at most `digits` decimals. An amount below the divisor is not divided:
/// "5.00".
std::string getCoinsStr(int64_t amount, size_t digits, int64_t divisor);

/// "1,234,567", and below 1 "0.00".
std::string ukFormatCoinsStr(int64_t amount, size_t digits);

/// An amount whose last `impliedDecimals` digits are its fraction. With the defaults it is the amount with commas.
///
/// An `abbreviation` of 3, 6 or 9 shortens a longer amount to at least K, M or B with at most `maxDigits` decimals;
/// an amount that is not shortened shows `fractionDigits`. The pad flags keep trailing zeros in either case; a result
/// that is left without decimals has no suffix either.
std::string formatMoney(int64_t amount, size_t impliedDecimals = 0, size_t fractionDigits = 2, size_t abbreviation = 0,
                        bool padAbbreviated = true, bool padPlain = false, size_t maxDigits = 2);
std::string formatMoneyString(std::string_view integerPart, std::string_view fractionPart, size_t fractionDigits,
                              size_t abbreviation, bool padAbbreviated, bool padPlain, size_t maxDigits);

/// Pads the decimals with zeros to `length`, or without `pad` takes their trailing zeros off.
std::string trimZero(std::string_view decimals, size_t length, bool pad);

}  // namespace CoinsUtil
