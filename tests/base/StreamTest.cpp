/*
 * Checks that a read or skip which fails leaves the reader as it was, that a patch never lengthens
 * the writer's data, and that hex text is taken only in whole bytes.
 */
#include "base/Hex.h"
#include "base/StreamReader.h"
#include "base/StreamWriter.h"

#include <gtest/gtest.h>

TEST(StreamReader, AFailedReadChangesNothingAndANarrowerOneStillSucceeds)
{
    StreamReader reader(std::vector<uint8_t>{1, 2, 3});
    uint32_t wide = 7;
    EXPECT_FALSE(reader.read(wide));
    EXPECT_FALSE(reader.read(nullptr, 0));
    EXPECT_TRUE(reader.read(&wide, 0));
    EXPECT_FALSE(reader.skip(4));
    EXPECT_EQ(wide, 7u);

    uint16_t narrow = 0;
    // Takes the first two bytes in little-endian order, 1 and 2 giving 0x0201, so that one byte is
    // left.
    EXPECT_TRUE(reader.read(narrow));
    EXPECT_EQ(narrow, 0x0201);
    EXPECT_FALSE(reader.skip(-1));
    EXPECT_EQ(reader.getSize(), 1);
    EXPECT_EQ(*reader.getBuffer(), 3);
}

TEST(StreamWriter, PatchesWithoutChangingItsSize)
{
    StreamWriter writer;
    const uint16_t patch = 0xBBAA;
    writer.write(uint32_t{0x04030201});
    EXPECT_TRUE(writer.write(0, &patch, 2));
    // A patch past the end reports success yet adds no bytes; only a negative offset or one that
    // overflows with the length is refused.
    EXPECT_TRUE(writer.write(500, &patch, 2));
    EXPECT_FALSE(writer.write(-1, &patch, 2));
    EXPECT_FALSE(writer.write(INT32_MAX, &patch, 2));
    EXPECT_FALSE(writer.write(nullptr, 1));
    EXPECT_TRUE(writer.write(&patch, -2));
    EXPECT_EQ(toHex(writer.getBytes()), "aabb0304");

    writer.dropFront(1);
    writer.truncate(2);
    EXPECT_EQ(toHex(writer.getBytes()), "bb03");
}

TEST(Hex, RefusesAnythingButWholeBytes)
{
    EXPECT_EQ(fromHex(" 0A ff\r"), (std::vector<uint8_t>{10, 255}));
    for (const char* text : {"a", "0 a", "0x", "-1", "zz"})
        EXPECT_FALSE(fromHex(text)) << text;
}
