/*
 * Pins down how amounts of coins and money are turned into text, above all where digits are cut
 * and where units begin.
 */
#include "game/utils/CoinsUtil.h"

#include <gtest/gtest.h>

using namespace CoinsUtil;

TEST(CoinsUtil, LongAndShortForms)
{
    // Digits are cut and not rounded: 999'999 becomes 999.99K, not 1000K. Whole units lose their
    // decimals, as in 1K, but 2'000'001 keeps them as 2.00M.
    const struct {
        int64_t amount;
        const char* longForm;
        const char* shortForm;
    } cases[] = {
        {-1500, "-1500", "-1500"},
        {999, "999", "999"},
        {1'000, "1,000", "1K"},
        {1'050, "1,050", "1.05K"},
        {999'999, "999,999", "999.99K"},
        {2'000'001, "2,000,001", "2.00M"},
        {1'239'567'890, "1.23B", "1.23B"},
        {5'000'000'000, "5.00B", "5B"},
    };
    for (const auto& [amount, longForm, shortForm] : cases) {
        EXPECT_EQ(format9DigitsCoinsStr(amount), longForm);
        EXPECT_EQ(formatCoinsStr(amount), shortForm);
    }
}

TEST(CoinsUtil, Money)
{
    EXPECT_EQ(ukFormatCoinsStr(0, 2), "0.00");
    EXPECT_EQ(ukFormatCoinsStr(1'234'567, 2), "1,234,567");
    // 12'345 / 1000 is 12.345, cut to two decimals.
    EXPECT_EQ(getCoinsStr(12'345, 2, 1000), "12.34");

    EXPECT_EQ(formatMoney(1'234'567), "1,234,567");
    EXPECT_EQ(formatMoney(123'450, 2), "1,234.5");
    // The last flag keeps the closing zero that the call above drops.
    EXPECT_EQ(formatMoney(123'450, 2, 2, 0, true, true), "1,234.50");
    EXPECT_EQ(formatMoney(5, 2), "0.05");
    EXPECT_EQ(formatMoney(999, 0, 2, 3), "999");
    EXPECT_EQ(formatMoney(12'000, 0, 2, 3), "12.00K");
    EXPECT_EQ(formatMoney(1'204'567, 0, 2, 3, false), "1.2M");
}
