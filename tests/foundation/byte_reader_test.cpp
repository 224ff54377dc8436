// The bounds-checked reader.
#include "foundation/byte_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteReader, ReadsFieldsInOrder)
{
    const Bytes bytes{0x34, 0x12, 0xFF, 0xFE, 'a', 'b', 0, 7};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<uint16_t>(), 0x1234);
    EXPECT_EQ(reader.ReadBigEndian<int16_t>(), -2);
    EXPECT_EQ(reader.ReadTerminatedText(), "ab");
    EXPECT_EQ(ToBytes(reader.ReadRest()), Bytes{7});
    EXPECT_TRUE(reader.Ok());
}

TEST(ByteReader, StaysFailedAfterAnyReadThatDoesNotFit)
{
    const Bytes bytes{1, 2, 3};
    void (*const overruns[])(ByteReader&) = {
        [](ByteReader& reader) { EXPECT_FALSE(reader.TryRead<uint32_t>()); },
        [](ByteReader& reader) { EXPECT_FALSE(reader.Skip(SIZE_MAX)); },
        [](ByteReader& reader) { EXPECT_FALSE(reader.Seek(4)); },
        [](ByteReader& reader) { EXPECT_EQ(reader.ReadTerminatedText(), ""); },
    };
    for (const auto overrun : overruns) {
        ByteReader reader(bytes);
        reader.Skip(1);
        overrun(reader);
        EXPECT_EQ(reader.Read<uint8_t>(), 0);
        EXPECT_FALSE(reader.Ok());
        EXPECT_TRUE(reader.AtEnd());
    }
}

}  // namespace
