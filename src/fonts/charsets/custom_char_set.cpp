// The checksum and the registry form of a custom character set.
#include "fonts/charsets/custom_char_set.h"

#include "foundation/crc32.h"
#include "services/registry.h"

#include <utility>

namespace {

// Computes the checksum of a custom character set and moves its name, source code page and
// encoding table to and from the registry, under the same three value names both ways.
constexpr const char* kNameValue = "Name";
constexpr const char* kSourceCodePageValue = "Source Code Page";
constexpr const char* kEncodingTableValue = "Encoding Table";

}  // namespace

CustomCharSetInfo::CustomCharSetInfo(OString name, uint16_t sourceCodePage, CharacterTable table)
    : Name(std::move(name)), SourceCodePage(sourceCodePage), EncodingTable(std::move(table))
{}

// The caller's seed starts the CRC, so a checksum can be carried on from earlier data. The order
// of the fields is part of the result.
uint32_t CustomCharSetInfo::ComputeChecksum(uint32_t seed) const
{
    OCrc32 crc(seed);
    crc.Add(Name);
    crc.Add(SourceCodePage);
    crc.Add(EncodingTableBytes(EncodingTable));
    return crc.GetValue();
}

void CustomCharSetInfo::ReadRegistry(const ORegistry& registry)
{
    Name = registry.GetString(kNameValue);
    SourceCodePage = static_cast<uint16_t>(registry.GetDWord(kSourceCodePageValue, 0));
    EncodingTable = ReadEncodingTable(registry, kEncodingTableValue);
}

bool CustomCharSetInfo::WriteRegistry(const ORegistry& registry) const
{
    bool written = registry.SetString(kNameValue, Name);
    // The &= does not short-circuit, so the later values are still written after one has failed.
    written &= registry.SetDWord(kSourceCodePageValue, SourceCodePage);
    written &= WriteEncodingTable(registry, kEncodingTableValue, EncodingTable);
    return written;
}
