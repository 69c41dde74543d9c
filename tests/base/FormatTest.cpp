/*
 * Pins down the text builders: strformat() with printf's notation, StringBuilder with numbered
 * slots, and Url::format(), which encodes its arguments. Well-formed calls must match printf;
 * ill-fitting ones must still give a bounded, predictable text.
 */
#include "base/Format.h"

#include "base/StringBuilder.h"
#include "base/Url.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <tuple>
#include <type_traits>

TEST(Format, AgreesWithPrintfOnWellFormedCalls)
{
    EXPECT_EQ(strformat("theme%02d.zip %+d %5d|%-4s|%.2s", 7, 3, -12, "ab", "xyz"), "theme07.zip +3   -12|ab  |xy");
    EXPECT_EQ(strformat("%lld %llu", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(strformat("%x %08X %u %c", -1, 0xBEEFu, -1, 'B'), "ffffffff 0000BEEF 4294967295 B");
    EXPECT_EQ(strformat("%f %.1f %g 100%%", 1.5f, 0.26, 0.5), "1.500000 0.3 0.5 100%");
}

/// The bare conversions that most texts are made of do without printf, and must still give what it gives.
TEST(Format, PlainConversionsAgreeWithPrintfForNumbersOfEveryWidth)
{
    const auto check = [](auto number) {
        using Number = decltype(number);
        // The "%lld" and "%llu" below need arguments of exactly that type, so each number is
        // widened first.
        const auto whole =
            static_cast<std::conditional_t<std::is_signed_v<Number>, long long, unsigned long long>>(number);
        // Goes through the unsigned type of the same width: int8_t -1 becomes 255, where direct
        // widening would give 18446744073709551615.
        const auto bits = static_cast<unsigned long long>(static_cast<std::make_unsigned_t<Number>>(number));
        char expected[128];
        std::snprintf(expected, sizeof expected,
                      std::is_signed_v<Number> ? "<%lld %lld %lld %llu>" : "<%llu %llu %llu %llu>", whole, whole, whole,
                      bits);
        EXPECT_EQ(strformat("<%d %i %s %u>", number, number, number, number), expected) << whole;
    };
    const auto checkAll = [&](auto type) {
        using Number = decltype(type);
        for (const Number number :
             {std::numeric_limits<Number>::min(), Number(-1), Number(0), Number(7), std::numeric_limits<Number>::max()})
            check(number);
    };
    std::apply(
        [&](auto... types) { (checkAll(types), ...); },
        std::tuple<int8_t, int16_t, int32_t, int64_t, uint8_t, uint16_t, uint32_t, uint64_t, long, unsigned long>{});
    EXPECT_EQ(strformat("%d %u %s", true, false, true), "1 0 1");
    // A text goes in as it is, a zero byte and a "%" of its own included.
    EXPECT_EQ(strformat("%s%d%s", "", std::string("text"), std::string_view("a\0%d", 4)), std::string("texta\0%d", 8));
}

TEST(Format, SurvivesAFormatThatDoesNotFitItsArguments)
{
    EXPECT_EQ(strformat("%s %d %d %.1f", 42, std::string("text"), 2.9, 3), "42 text 2 3.0");
    EXPECT_EQ(strformat("%d", int64_t{1} << 40), "1099511627776");
    EXPECT_EQ(strformat("[%s][%d]"), "[][]");
    // In printf "%n" writes through a pointer; here it stays text, like the other signs that start
    // no conversion.
    EXPECT_EQ(strformat("%n 50% sale %", 1), "%n 50% sale %");
    EXPECT_EQ(strformat("%s", static_cast<const char*>(nullptr)), "(null)");
    // Width and precision are capped; taken literally they would ask for gigabytes.
    EXPECT_LT(strformat("%2000000000.2000000000f", 1e300).size(), 4096u);
}

TEST(StringBuilder, ReordersRepeatsAndEscapes)
{
    EXPECT_EQ(StringBuilder::format("#1 #0 #1").add("a").add(2).build(), "2 a 2");
    // "##" gives a single "#", "#5" has no value and vanishes, and "#x" or a "#" at the end stays
    // as written.
    EXPECT_EQ(StringBuilder("##0 #0 #x [#5] #").add(7, "%03d").build(), "#0 007 #x [] #");
    // Values are not scanned again: the "#1" put into slot 0 is not replaced by 0.5.
    EXPECT_EQ(StringBuilder("#0#1").add("#1").add(0.5f).build(), "#10.500000");
}

TEST(Url, EncodesValuesButNotTheTemplate)
{
    // Encoding goes byte by byte, so the two bytes of the accented letter become %C3%A9; the
    // template's own "&" and "=" remain.
    const std::string url = Url::format("http://h/p?n=%s&id=%lld", "a&b=c /\xC3\xA9%-_.~", int64_t{-5});
    EXPECT_EQ(url, "http://h/p?n=a%26b%3Dc%20%2F%C3%A9%25-_.~&id=-5");
    EXPECT_EQ(Url::withoutQuery(url), "http://h/p");
}
