/*
 * Turns integer amounts into display text by cutting digits, and keeps no state. The fixed forms
 * pick a unit from the amount's size. The configurable path runs from formatMoney, which splits
 * the digits into whole and fraction, to formatMoneyString, which picks a suffix and leaves the
 * decimals to trimZero.
 */
#include "game/utils/CoinsUtil.h"

#include "base/StringUtil.h"

#include <algorithm>

using StringUtil::formatStringWithComma;
using StringUtil::int642str;

namespace {

constexpr int64_t kThousand = 1'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kBillion = 1'000'000'000;

std::string withTwoDecimals(int64_t amount, int64_t unit)
{
    // 1,234,567 in millions leaves 234,567, and 234,567 / 10,000 gives 23, hence "1.23". The zero
    // padding keeps 1.05 from reading 1.5.
    return strformat("%lld.%02lld", amount / unit, amount % unit / (unit / 100));
}

/// The suffix that stands for the last 0, 3, 6 or 9 digits.
const char* suffixFor(size_t digits)
{
    constexpr const char* kSuffixes[] = {"", "K", "M", "B"};
    return kSuffixes[digits / 3];
}

/// How many of an amount's digits give way to a suffix.
size_t abbreviatedDigits(size_t length, size_t abbreviation)
{
    // Rounding down to a multiple of 3 and capping at 9 keeps suffixFor inside its table.
    const size_t asked = std::min<size_t>(abbreviation / 3 * 3, 9);
    if (asked == 0 || asked >= length)
        return 0;
    // The length can raise the suffix above the one asked for: 7 digits with an abbreviation of 3
    // give up 6, so 1234567 shows M, not K.
    return std::max<size_t>(asked, length > 8 ? 9 : length > 5 ? 6 : 3);
}

}  // namespace

std::string CoinsUtil::format9DigitsCoinsStr(int64_t amount)
{
    if (amount < 100)
        return int642str(amount);
    if (amount < kBillion)
        return formatStringWithComma(int642str(amount));
    return withTwoDecimals(amount, kBillion) + "B";
}

std::string CoinsUtil::formatCoinsStr(int64_t amount)
{
    if (amount < kThousand)
        return int642str(amount);
    const int64_t unit = amount < kMillion ? kThousand : amount < kBillion ? kMillion : kBillion;
    const char suffix = unit == kThousand ? 'K' : unit == kMillion ? 'M' : 'B';
    // An exact multiple drops its decimals: 1,000 gives "1K", but 1,000,001 gives "1.00M".
    return (amount % unit == 0 ? int642str(amount / unit) : withTwoDecimals(amount, unit)) + suffix;
}

std::string CoinsUtil::getCoinsStr(int64_t amount, size_t digits, int64_t divisor)
{
    if (amount < divisor || divisor <= 0)
        return strformat("%0.2f", static_cast<float>(amount));
    const std::string whole = int642str(amount / divisor);
    const int64_t remainder = amount % divisor;
    return remainder == 0 ? whole : whole + "." + int642str(remainder).substr(0, digits);
}

std::string CoinsUtil::ukFormatCoinsStr(int64_t amount, size_t digits)
{
    // Dividing by 1 leaves no remainder, so only an amount below 1 comes back with a decimal
    // point.
    const auto pieces = StringUtil::splitString(getCoinsStr(amount, digits, 1), ".");
    const std::string whole = formatStringWithComma(pieces.front());
    return pieces.size() == 2 ? whole + "." + pieces.back() : whole;
}

std::string CoinsUtil::formatMoney(int64_t amount, size_t impliedDecimals, size_t fractionDigits, size_t abbreviation,
                                   bool padAbbreviated, bool padPlain, size_t maxDigits)
{
    const std::string digits = int642str(amount);
    // The min keeps the unsigned subtraction from wrapping when digits are few: 5 with two implied
    // decimals gives point 0 and fraction "5", which two fraction digits pad to "05", hence
    // "0.05".
    const size_t point = digits.size() - std::min(digits.size(), impliedDecimals);
    std::string fraction = digits.substr(point);
    if (!fraction.empty() && fraction.size() < fractionDigits)
        fraction.insert(0, fractionDigits - fraction.size(), '0');
    return formatMoneyString(point == 0 ? "0" : digits.substr(0, point), fraction, fractionDigits, abbreviation,
                             padAbbreviated, padPlain, maxDigits);
}

std::string CoinsUtil::formatMoneyString(std::string_view integerPart, std::string_view fractionPart,
                                         size_t fractionDigits, size_t abbreviation, bool padAbbreviated, bool padPlain,
                                         size_t maxDigits)
{
    const size_t level = abbreviatedDigits(integerPart.size(), abbreviation);
    const size_t point = integerPart.size() - level;
    const std::string head = formatStringWithComma(integerPart.substr(0, point));
    // A shortened amount takes its decimals from the digits cut off the whole part and drops the
    // fraction: 1234567 at level 6 gives "1" and "23".
    const std::string tail = level == 0 ? trimZero(fractionPart.substr(0, fractionDigits), fractionDigits, padPlain)
                                        : trimZero(integerPart.substr(point, maxDigits), maxDigits, padAbbreviated);
    return tail.empty() ? head : head + "." + tail + suffixFor(level);
}

std::string CoinsUtil::trimZero(std::string_view decimals, size_t length, bool pad)
{
    std::string result(decimals);
    // Without padding, a text of zeros alone finds npos, and npos + 1 wraps to 0, so all of it is
    // erased.
    if (pad)
        result.resize(std::max(length, result.size()), '0');
    else
        result.erase(result.find_last_not_of('0') + 1);
    return result;
}
