// Base64, the "ZLIB" container, packed text and CRC-32. The long constants come from Python's zlib and base64.
#include "foundation/codecs.h"
#include "foundation/crc32.h"
#include "foundation/string_array.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

constexpr std::string_view kPlain = "Shipping 4 x 6\0\xFF"sv;
constexpr std::string_view kPacked = "WkxJQhAAAAAYAAAAeJwLzsgsKMjMS1cwUahQMGP4DwAwGQWE";

TEST(Base64, EncodesWithFill)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"\xFB\xFF\xBF\xFF", "+/+//w=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(AsText(Base64Encode(TextBytes(bytes))), text);
        EXPECT_EQ(AsText(Base64Decode(TextBytes(text))), bytes);
    }
}

TEST(Base64, DecodesUpToTheFirstFillOrTheLastWholeByte)
{
    EXPECT_EQ(AsText(Base64Decode(TextBytes("TWE"))), "Ma");
    EXPECT_EQ(AsText(Base64Decode(TextBytes("TQ==TWFu"))), "M");
    EXPECT_EQ(AsText(Base64Decode(TextBytes("TWFuT"))), "Man");
    EXPECT_EQ(AsText(Base64Decode(TextBytes("=\xFF\r\nTWFu"))).substr(3), "Man");
}

TEST(PackedText, AgreesWithAnIndependentEncoder)
{
    EXPECT_EQ(AsText(DecodePackedText(kPacked)), kPlain);
    EXPECT_EQ(EncodePackedText(TextBytes(kPlain)), OString(kPacked));
}

TEST(PackedText, CarriesEmptyAndHighlyCompressibleData)
{
    for (const Bytes& bytes : {Bytes(), Bytes(4'000'000)})
        EXPECT_TRUE(DecodePackedText(EncodePackedText(bytes)) == bytes);
}

TEST(PackedText, PlainBase64GivesItsBytes)
{
    EXPECT_EQ(AsText(DecodePackedText("TWFu")), "Man");
}

TEST(ZlibContainer, DamageIsRefusedAndLeftUntouched)
{
    const struct {
        const char* What;
        size_t Offset;
        uint8_t Value;
    } damages[] = {
        {"magic", 0, 'z'},
        {"no data claimed", 4, 0},
        {"data length one short", 4, 15},
        {"data length one long", 4, 17},
        {"gigabytes claimed", 7, 0xFF},
        {"stream length one short", 8, 23},
        {"stream length one long", 8, 25},
        {"checksum", 35, 0},
    };
    for (const auto& [what, offset, value] : damages) {
        Bytes container = Base64Decode(TextBytes(kPacked));
        container.at(offset) = value;
        const Bytes before = container;
        EXPECT_FALSE(UnpackZlibContainer(container)) << what;
        EXPECT_EQ(container, before) << what;
    }
    Bytes cutShort = ToBytes(TextBytes("ZLIB"));
    EXPECT_FALSE(UnpackZlibContainer(cutShort));
}

TEST(Crc32, ContinuesFromItsSeed)
{
    EXPECT_EQ(Crc32(TextBytes("56789"), Crc32(TextBytes("1234"))), 0xCBF43926u);
    EXPECT_EQ(Crc32({}, 7), 7u);
}

TEST(Crc32, AccumulatesNumbersLowByteFirstAndTextsAsTerminatedUtf16)
{
    OCrc32 checksum;
    checksum.Add(uint8_t{0x01});
    checksum.Add(uint16_t{0x0302});
    checksum.Add(uint32_t{0x07060504});
    checksum.Add(OStringArray{"A", ""});
    EXPECT_EQ(checksum.GetValue(), 0x238B6C6Cu);
}

}  // namespace
