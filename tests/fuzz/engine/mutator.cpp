#include "fuzz/engine/mutator.h"

#include "common/text.h"
#include "foundation/codecs.h"
#include "fuzz/engine/command_watch.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kLongestPart = 256 * 1024;
constexpr size_t kMostChanges = 8;
constexpr size_t kLongestPiece = 64;
constexpr size_t kMostRepeats = 600;
constexpr size_t kLargestStep = 16;
// Lengths and counts gather at the two ends of a record.
constexpr size_t kEdgeSize = 96;

constexpr std::string_view kPackedTextStart = "WkxJQ";  // "ZLIB" in base64
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLineBreaks = "\r\n";

constexpr uint32_t kEdgeValues[] = {0,          1,          2,          3,          4,          8,          16,
                                    24,         32,         0x7F,       0x80,       0xFF,       0x100,      0x7FFF,
                                    0x8000,     0xFFFE,     0xFFFF,     0x10000,    0x1000000,  0x3FFFFFFF, 0x7F800000,
                                    0x7FC00000, 0x7FFFFFFE, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFF8, 0xFFFFFFFF};

constexpr std::string_view kEdgeNumbers[] = {
    "",         "0",        "1",        "-1",         "255",         "256",        "32767",
    "32768",    "65535",    "65536",    "2147483647", "-2147483648", "4294967295", "99999999999999999999999",
    "7fffffff", "80000000", "ffffffff", "0.000001",   "1e38",        "1e999",      "nan"};

constexpr std::string_view kTokens[] = {
    "\r\n",
    "\n",
    "\r",
    " ",
    "\t",
    "=",
    "+=",
    ",",
    ";",
    ":",
    "::",
    "/",
    "\\",
    "..\\",
    "%",
    "%s",
    "%n",
    "%1",
    "%2F",
    "%5C",
    "*",
    "?",
    "\"",
    "'",
    "<",
    ">",
    "[",
    "]",
    "[-",
    "{",
    "|",
    "}",
    "{0|}",
    "(",
    ")",
    "-",
    ".",
    "\x1A",
    "\xC3",
    "\xFF",
    "\xEF\xBB\xBF",
    "\xED\xA0\x80",
    "\xF0\x9F\x8F\xB7",
    {"\0", 1},
    "true",
    " in",
    " mm",
    "hex(7):",
    "hex(2):",
    "dword:",
    "[PRINTER]",
    "[SERVER]",
    "LOCAL:",
    "USER:",
    "2:",
    "Protected=true\r\n",
    " model='Norvik KEVO1'",
    // Keys that no file and no peer may reach.
    "\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Elsewhere]\r\n\"Run\"=\"x\"\r\n",
    "\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\DriversElsewhere]\r\n\"Run\"=\"x\"\r\n",
    "\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\Drivers\\@elsewhere]\r\n\"Run\"=\"x\"\r\n",
    "\r\n\r\n[DATA:\\Logging\\Elsewhere]\r\n\"Run\"=\"x\"\r\n",
    "\r\n\r\n[-DATA:]\r\n",
    "\r\n\r\n[-LOCAL:]\r\n"};

struct Range {
    size_t Start, Size;
};

bool IsMostlyText(std::string_view bytes)
{
    constexpr size_t kBytesForEachNul = 64;
    return std::ranges::count(bytes, '\0') * kBytesForEachNul < bytes.size();
}

// From `start` up to the next of these characters, or the end.
Range RangeUntil(std::string_view text, size_t start, std::string_view ends)
{
    return {start, std::min(text.find_first_of(ends, start), text.size()) - start};
}

// With its line feed.
Range LineAround(std::string_view text, size_t position)
{
    const Range line = RangeUntil(text, text.rfind('\n', position) + 1, "\n");
    return {line.Start, line.Size + 1};
}

std::string Repeated(std::string_view piece, size_t count)
{
    std::string text;
    while (count-- && text.size() < kLongestPart)
        text += piece;
    return text;
}

}  // namespace

// Now and then a character that commands must not take from outside, marked so that the command check can tell.
std::string_view Mutator::Token()
{
    constexpr size_t kOneMarkedIn = 4;
    return OneIn(kOneMarkedIn) ? OneOf(kMarkedCharacters) : OneOf(kTokens);
}

FuzzCase Mutator::MakeCase(std::span<const FuzzCase> samples)
{
    FuzzCase made = OneOf(samples);
    for (size_t count = Few(made.Parts.size()); count > 0; --count)
        Damage(std::next(made.Parts.begin(), Below(made.Parts.size()))->second);
    return made;
}

// A long input holds many records, and gets more changes.
void Mutator::Damage(std::string& bytes)
{
    constexpr size_t kBytesForEachFurtherChange = 512;
    for (size_t count = Few(kMostChanges + bytes.size() / kBytesForEachFurtherChange); count > 0; --count) {
        DamageOnce(bytes);
        bytes.resize(std::min(bytes.size(), kLongestPart));
    }
}

void Mutator::DamageOnce(std::string& bytes)
{
    if ((!OneIn(8) && DamageContainer(bytes)) || (OneIn(3) && DamagePackedText(bytes)))
        return;
    if (IsMostlyText(bytes) && !OneIn(6))
        DamageText(bytes);
    else
        DamageBytes(bytes);
}

bool Mutator::DamageContainer(std::string& bytes)
{
    Bytes container = ToBytes(TextBytes(bytes));
    if (!UnpackZlibContainer(container, UINT32_MAX))
        return false;
    std::string payload(AsText(container));
    DamageOnce(payload);
    container = ToBytes(TextBytes(payload));
    PackZlibContainer(container);
    bytes = AsText(container);
    return true;
}

bool Mutator::DamagePackedText(std::string& text)
{
    std::vector<size_t> starts;
    for (size_t at = text.find(kPackedTextStart); at != text.npos; at = text.find(kPackedTextStart, at + 1))
        starts.push_back(at);
    if (starts.empty())
        return false;

    const Range packed = RangeUntil(text, OneOf(starts), kLineBreaks);
    std::string container(AsText(Base64Decode(TextBytes(text.substr(packed.Start, packed.Size)))));
    for (size_t count = Few(kMostChanges); count > 0; --count)
        DamageOnce(container);
    text.replace(packed.Start, packed.Size, AsText(Base64Encode(TextBytes(container))));
    return true;
}

void Mutator::DamageText(std::string& text)
{
    enum Change { kNumber, kOtherNumber, kValue, kBorrowedValue, kToken, kDropLine, kCopyLine, kChangeCount };

    const size_t at = Below(text.size());
    const auto valueNear = [&](size_t position) { return RangeUntil(text, text.find('=', position) + 1, kLineBreaks); };
    switch (Below(kChangeCount)) {
    case kNumber:
    case kOtherNumber:
        if (const size_t start = text.find_first_of(kDigits, at); start != text.npos)
            text.replace(start, text.find_first_not_of(kDigits, start) - start, OneOf(kEdgeNumbers));
        break;
    case kValue: {
        const Range value = valueNear(at);
        const std::string_view piece = OneIn(2) ? Token() : OneOf(kEdgeNumbers);
        text.replace(value.Start, value.Size, Repeated(piece, OneIn(4) ? Few(kMostRepeats) : 1));
        break;
    }
    case kBorrowedValue: {
        const Range value = valueNear(at);
        const Range other = valueNear(Below(text.size()));
        text.replace(value.Start, value.Size, text.substr(other.Start, other.Size));
        break;
    }
    case kToken: text.insert(at, Token()); break;
    case kDropLine: {
        const Range line = LineAround(text, at);
        text.erase(line.Start, line.Size);
        break;
    }
    case kCopyLine: {
        const Range line = LineAround(text, at);
        const size_t target = LineAround(text, Below(text.size())).Start;
        text.insert(target, Repeated(text.substr(line.Start, line.Size), OneIn(8) ? Few(kMostRepeats) : 1));
        break;
    }
    }
}

// Most changes keep the size, since a record of another size is usually refused at once.
void Mutator::DamageBytes(std::string& bytes)
{
    enum Change { kFlipBit, kFill, kCutOff, kErase, kRepeat, kToken, kChangeCount };
    if (!OneIn(3))
        return ChangeField(bytes);

    const size_t at = Below(bytes.size());
    const size_t size = std::min(Few(kLongestPiece), bytes.size() - at);
    switch (Below(kChangeCount)) {
    case kFlipBit:
        if (size > 0)
            bytes[at] ^= static_cast<char>(1 << Below(CHAR_BIT));
        break;
    case kFill:
        std::fill_n(bytes.begin() + at, std::min(Few(kMostRepeats), bytes.size() - at), OneIn(2) ? 'A' : '\xFF');
        break;
    case kCutOff: bytes.resize(at); break;
    case kErase: bytes.erase(at, size); break;
    case kRepeat: bytes.insert(at, Repeated(bytes.substr(at, size), OneIn(4) ? Few(kMostRepeats) : 1)); break;
    case kToken: bytes.insert(at, Token()); break;
    }
}

// Takes some bytes for a little-endian number, and makes it an edge value or moves it a little.
void Mutator::ChangeField(std::string& bytes)
{
    constexpr size_t kWidths[] = {sizeof(uint8_t), sizeof(uint16_t), sizeof(uint32_t), sizeof(uint32_t)};
    const size_t width = OneOf(kWidths);
    if (bytes.size() < width)
        return;

    const size_t places = bytes.size() - width + 1;
    size_t at = Below(OneIn(2) ? std::min(places, kEdgeSize) : places);
    if (OneIn(3))
        at = places - 1 - at;
    if (!OneIn(4))
        at -= at % width;

    const auto present = RecordFrom<uint32_t>(std::string_view(bytes).substr(at, width));
    const size_t step = Few(kLargestStep);
    const auto value =
        static_cast<uint32_t>(OneIn(3) ? (OneIn(2) ? present + step : present - step) : OneOf(kEdgeValues));
    bytes.replace(at, width, BytesOf(value), 0, width);
}
