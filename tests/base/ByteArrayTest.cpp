/*
 * Checks a byte buffer with one position for reading and writing, a size and a capacity. Failed
 * calls are expected to return zero, an empty text or false and to leave the buffer as it was.
 */
#include "base/ByteArray.h"

#include "base/Hex.h"
#include "base/StreamReader.h"
#include "base/StreamWriter.h"

#include <gtest/gtest.h>

TEST(ByteArray, ReadsBackWhatWasWritten)
{
    ByteArray bytes;
    bytes.writeChar(-1);
    bytes.writeShort(-2);
    bytes.writeInt64(-5'000'000'000);
    bytes.writeString("abc");
    bytes.writeLengthLeadString("de");
    // 1 + 2 + 8 + 4 + 6 = 21: the plain string ends in a zero byte, the other is led by a 4-byte
    // length.
    EXPECT_EQ(bytes.getSize(), 21);

    ASSERT_TRUE(bytes.setPosition(0));
    EXPECT_EQ(bytes.readChar(), 255);
    EXPECT_EQ(bytes.readShort(), -2);
    EXPECT_EQ(bytes.readInt64(), -5'000'000'000);
    EXPECT_EQ(bytes.readString(), "abc");
    EXPECT_EQ(bytes.readLengthLeadString(), "de");
    EXPECT_EQ(bytes.getPosition(), 21);
}

TEST(ByteArray, GrowsToDoubleOrToWhatIsNeeded)
{
    // A capacity of 4 stays for 4 bytes, doubles to 8 for 5, and becomes exactly 20 where doubling
    // is too little. Cutting it to 3 cuts the contents to "012".
    for (const auto& [written, capacity] : {std::pair{4, 4}, {5, 8}, {20, 20}}) {
        ByteArray bytes(4);
        bytes.writeBuffer("01234567890123456789", written);
        EXPECT_EQ(bytes.getCapacity(), capacity);
        bytes.setCapcity(3);
        EXPECT_EQ(bytes.readString(bytes.getSize()), "012");
    }
}

TEST(ByteArray, NeverReachesPastItsSize)
{
    ByteArray bytes(16);
    bytes.memSet('x', 16);
    bytes.reSize(5);
    EXPECT_EQ(bytes.readInt64(), 0);
    EXPECT_EQ(bytes.readString(), "");
    EXPECT_EQ(bytes.readString(6), "");
    EXPECT_EQ(bytes.readString(-1), "");
    EXPECT_EQ(bytes.readLengthLeadString(), "");
    EXPECT_FALSE(bytes.setPosition(-1) || bytes.setPosition(6) || bytes.reSize(-1) || bytes.reSize(17));
    EXPECT_FALSE(bytes.memSet(0, 17) || bytes.writeBuffer("", -1) || bytes.writeByteArray(bytes, 6));
    EXPECT_EQ(bytes.getPosition(), 0);
    EXPECT_EQ(bytes.getSize(), 5);
    EXPECT_EQ(ByteArray(-1).readInt(), 0);
}

TEST(ByteArray, ExchangesBytesWithStreamsAndWithItself)
{
    StreamReader reader(std::vector<uint8_t>{1, 2});
    ByteArray bytes;
    EXPECT_FALSE(bytes.fromStreamReader(reader, 3));
    EXPECT_TRUE(bytes.fromStreamReader(reader, 2));
    EXPECT_TRUE(bytes.writeByteArray(bytes, 2));

    StreamWriter writer;
    bytes.setPosition(1);
    // From position 1 of 01 02 01 02 only three bytes are left, so the limit of 100 yields 02 01
    // 02, and the position does not move.
    bytes.toStreamWriter(writer, 100);
    EXPECT_EQ(toHex(writer.getBytes()), "020102");
    EXPECT_EQ(bytes.getPosition(), 1);
}
