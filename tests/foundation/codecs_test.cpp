// Base64, the "ZLIB" container, packed text and CRC-32. The long constants come from Python's zlib and base64.
#include "common/import_redirection.h"
#include "foundation/codecs.h"
#include "foundation/crc32.h"
#include "foundation/string_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace std::literals;

namespace {

constexpr std::string_view kPlain = "Shipping 4 x 6\0\xFF"sv;
constexpr std::string_view kPacked = "WkxJQhAAAAAYAAAAeJwLzsgsKMjMS1cwUahQMGP4DwAwGQWE";

// More than inflating needs for itself, far less than the data refused below.
constexpr size_t kSmallBlock = 64 * 1024;

// The largest block that this thread asks for while it lives.
struct LargestAllocation {
    size_t Bytes = 0;
    std::shared_ptr<void> Watch = REDIRECT_IMPORT(GetModuleHandleW(nullptr), malloc,
                                                  [this, thread = GetCurrentThreadId()](auto original, size_t size) {
                                                      if (GetCurrentThreadId() == thread)
                                                          Bytes = std::max(Bytes, size);
                                                      return original(size);
                                                  });
};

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
    EXPECT_EQ(AsText(DecodePackedText(kPacked, kPlain.size())), kPlain);
    EXPECT_EQ(EncodePackedText(TextBytes(kPlain)), OString(kPacked));
}

TEST(PackedText, CarriesEmptyAndHighlyCompressibleData)
{
    for (const Bytes& bytes : {Bytes(), Bytes(4'000'000)})
        EXPECT_TRUE(DecodePackedText(EncodePackedText(bytes), bytes.size()) == bytes);
}

TEST(PackedText, PlainBase64GivesItsBytes)
{
    EXPECT_EQ(AsText(DecodePackedText("TWFu", 3)), "Man");
}

// A document may repeat such a value in every record, so nothing of the announced length may be allocated.
TEST(PackedText, MoreThanItsUseHoldsIsRefusedBeforeAnythingOfThatSizeIsAllocated)
{
    const OString packedMegabyte = EncodePackedText(Bytes(1'000'000));
    const OString packedUse = EncodePackedText(Bytes(60, 'x'));
    const struct {
        const char* What;
        OString Text;
        size_t MaxLength;
        size_t Decoded;  // 0 for a refusal
    } cases[] = {
        {"a container that holds just what its use can", packedUse, 60, 60},
        {"a container that holds one byte more", packedUse, 59, 0},
        {"a container of a megabyte of zeros", packedMegabyte, 60, 0},
        {"plain bytes one more than the use holds", "TWFu", 2, 0},
        {"a text far too long to hold a container of what the use holds", OString(std::string(5'500'000, 'A')), 60, 0},
    };
    for (const auto& [what, text, maxLength, decoded] : cases) {
        const LargestAllocation largest;
        EXPECT_EQ(DecodePackedText(text, maxLength).size(), decoded) << what;
        EXPECT_LT(largest.Bytes, kSmallBlock) << what;
    }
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
        EXPECT_FALSE(UnpackZlibContainer(container, UINT32_MAX)) << what;
        EXPECT_EQ(container, before) << what;
    }
    Bytes cutShort = ToBytes(TextBytes("ZLIB"));
    EXPECT_FALSE(UnpackZlibContainer(cutShort, UINT32_MAX));
}

TEST(ZlibContainer, DataLongerThanTheCallerTakesIsRefusedUnread)
{
    Bytes container(1'000'000);
    ASSERT_TRUE(PackZlibContainer(container));
    const Bytes before = container;
    const LargestAllocation largest;
    EXPECT_FALSE(UnpackZlibContainer(container, 999'999));
    EXPECT_EQ(container, before);
    EXPECT_LT(largest.Bytes, kSmallBlock);
    EXPECT_TRUE(UnpackZlibContainer(container, 1'000'000));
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
