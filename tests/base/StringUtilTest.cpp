/*
 * Pins down the results of the text helpers, the Base64 and MD5 code and the compressed data
 * format by comparing them with literal values. Much of it concerns input at the edges: malformed
 * UTF-8, separators at the end, numbers out of range and data cut short. The cases share no state,
 * so each can be read and changed alone.
 */
#include "base/StringUtil.h"

#include "base/Base64.h"
#include "base/Md5.h"

#include <gmock/gmock.h>

using namespace StringUtil;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(StringUtil, ReadsNumbersLeniently)
{
    EXPECT_EQ(str2int("  +42px"), 42);
    EXPECT_EQ(str2int("px"), 0);
    EXPECT_EQ(str2int("-99999999999"), INT32_MIN);
    // This is 2^53 + 1, which a double cannot hold, so parsing by way of a double would show up
    // here.
    EXPECT_EQ(str2int64("9007199254740993"), 9007199254740993);
    EXPECT_EQ(str2float(" -.5f"), -0.5f);
    EXPECT_EQ(strHex2Uint("0xFF00ff80"), 0xFF00FF80);
    EXPECT_EQ(strHex2Uint("zz"), std::nullopt);
    EXPECT_EQ(str2bool("TRUE"), true);
    EXPECT_EQ(str2bool("1"), std::nullopt);
    EXPECT_EQ(getVersionPart("1.20", 1), 20);
    EXPECT_EQ(getVersionPart("1.20", 5), 0);
}

TEST(StringUtil, ASeparatorAtTheEndDoesNotCount)
{
    EXPECT_THAT(splitString(",a,,b,", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(splitString("", ","), ElementsAre());
    EXPECT_THAT(splitString("a,b", ""), ElementsAre("a,b"));

    std::string only = "a\r";
    EXPECT_EQ(replaceString(only, "\r", "\n"), 0u);
    EXPECT_EQ(only, "a\r");
    std::string several = "a\rb\r";
    // The second separator stands at the end, so it is dropped instead of replaced, though the
    // result is 2.
    EXPECT_EQ(replaceString(several, "\r", "\n"), 2u);
    EXPECT_EQ(several, "a\nb");
}

TEST(StringUtil, CutsOnlyBetweenCharacters)
{
    // A piece ends after a space once it has the minimum length, otherwise at the maximum. The
    // space in "a bé" comes before the third character and does not cut, and the malformed byte
    // ends the splitting.
    EXPECT_THAT(splitUTFStr("a bé dééééf\xFFgone", 3, 4, U" "), ElementsAre("a bé", " déé", "ééf"));
    EXPECT_THAT(splitUTFStr("ab cd", 2, 9, U" "), ElementsAre("ab ", "cd"));
    EXPECT_EQ(playerNameFormat("0123456789"), "0123456789");
    EXPECT_EQ(playerNameFormat("0123456789a"), "01234567...");
    // Lengths count bytes: these four characters take 12, more than the 10 allowed, and only two
    // whole ones fit into the 8 kept before the dots.
    EXPECT_EQ(playerNameFormat("日本語名"), "日本...");
}

TEST(StringUtil, FormatsForDisplay)
{
    for (const char* order : {"1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "111th", "112th", "-1th"})
        EXPECT_EQ(getOrderString(str2int(order)), order);
    EXPECT_EQ(formatStringWithComma("1234567"), "1,234,567");
    // The sign must not count as a digit, or a comma would follow it directly.
    EXPECT_EQ(formatStringWithComma("-123456"), "-123,456");
    EXPECT_EQ(formatCountDownTime(2, 1, 1, 1, false), "2 day(s) later");
    EXPECT_EQ(formatCountDownTime(0, -1, 5, 0, true), "00 : 05 : 00");
    // The value is divided by 100 and rounded down, so 12399 gives 123 and the next one 1.05
    // billion.
    EXPECT_EQ(formatExp(12399), "123");
    EXPECT_EQ(formatExp(105'000'000'000), "1.05B");
    EXPECT_EQ(formatHeadePicUrl("//h/a.png"), "http://h/a.png");
    EXPECT_EQ(formatHeadePicUrl("https://h/a.gif"), "");
}

TEST(StringUtil, ChecksAccountFormats)
{
    EXPECT_TRUE(isValidEmailFormat("a.b@host"));
    EXPECT_FALSE(isValidEmailFormat("a@.com"));
    EXPECT_FALSE(isValidEmailFormat("a.com"));
    EXPECT_TRUE(isValidPasswordFormat("1234"));
    for (const char* password : {"123", "12 34", "12345678901234567"})
        EXPECT_FALSE(isValidPasswordFormat(password)) << password;
}

TEST(StringUtil, TakesPathsApart)
{
    EXPECT_EQ(formatDir("a\\b//"), "a/b");
    EXPECT_EQ(getFileDir("a\\b/c"), "a");
    EXPECT_EQ(getFileNameWithoutExt("a.d/b.tar.gz"), "b.tar");
    EXPECT_EQ(getFileNameWithoutExt("a.d/b"), "b");
    EXPECT_EQ(getFileExt("name"), "");
    EXPECT_EQ(getFileFullPath("a/", "b"), "a/b");
    EXPECT_EQ(getFileFullPath("/", "b"), "b");
}

TEST(StringUtil, ConvertsUnicodeAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(utf8to16("é😀"), u"é😀");
    EXPECT_EQ(utf16to8(u"é😀"), "é😀");
    // One replacement each for a stray byte, for a surrogate encoded in three bytes and for a
    // character cut off at the end.
    EXPECT_EQ(utf8to16("a\xFFz\xED\xA0\x80\xE6\x97"), u"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(utf16to8(std::u16string{0xDE00, u'a', 0xD83D}), "\uFFFDa\uFFFD");
}

TEST(StringUtil, UncompressesOnlyDataOfTheLengthItClaims)
{
    const std::string plain(1'000'000, 'x');
    std::string packed = compressData(plain).value();
    // The data starts with the plain length in four little-endian bytes; 1,000,000 is 0x0F4240.
    EXPECT_EQ(packed.substr(0, 4), "\x40\x42\x0F\0"s);
    EXPECT_EQ(uncompressData(packed), plain);
    EXPECT_EQ(uncompressData(compressData("").value()), "");

    EXPECT_FALSE(uncompressData(packed.substr(0, packed.size() - 1)));
    // The claims are far too long, one byte too long and zero. Each overwrites the previous one in
    // the same four bytes.
    for (const std::string& claim : {"\xFF\xFF\xFF\xFF"s, "\x41\x42\x0F\0"s, "\0\0\0\0"s})
        EXPECT_FALSE(uncompressData(packed.replace(0, 4, claim)));
}

TEST(Base64, FollowsTheStandardAndStopsAtForeignCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    EXPECT_EQ(base64_decode("Zm9vYg\nZm9v"), "foob");
    // The lone last character carries just 6 bits, too few for a byte, so it is ignored.
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
    // The key repeats over the decoded bytes: 0x20 flips the case of the first and third letters,
    // and 0 keeps the second.
    EXPECT_EQ(xorBase64String("Zm9v", "\x20\0"s), base64_encode("FoO"));
    EXPECT_FALSE(xorBase64String("Zm9v", ""));
}

TEST(Md5, GivesTheKnownDigestsInOneGoOrInPieces)
{
    EXPECT_EQ(Md5::of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    Md5 digest;
    digest.update("message ");
    digest.update("digest");
    EXPECT_EQ(digest.finish(), "f96b697d7cb7938d525a2f31aaf161d0");
    // Finishing also resets the object, so a second call gives the digest of empty input.
    EXPECT_EQ(digest.finish(), "d41d8cd98f00b204e9800998ecf8427e");
}
