// What all data fonts share: the name, the code page and the header of the stored form.
#include "fonts/datafonts/data_font.h"

#include "foundation/code_pages.h"
#include "services/text_records.h"

#include <algorithm>

namespace {

// Keeps the state that data fonts have in common and stores it as a header in front of a block
// that the derived class supplies. MakeRecord and TakeRecord are the two directions. The name is
// written but not taken back, so whoever reads a record sets it separately. Two bits of the flags
// are interpreted here; the others pass from a record that is read to the next one written.
constexpr uint32_t kOptionFlag = 1u << 1;
constexpr uint32_t kExplicitCodePageFlag = 1u << 31;

bool IsBarCodeKind(DataFontKind kind)
{
    return kind == DataFontKind::LinearBarCode || kind == DataFontKind::TwoDimensionalBarCode;
}

bool AreOfOneClass(DataFontKind a, DataFontKind b)
{
    // A bar-code font may take a record of the other bar-code kind, since TakeRecord adopts the
    // kind it finds.
    return a == b || (IsBarCodeKind(a) && IsBarCodeKind(b));
}

}  // namespace

bool DataFont::IsBarCode() const
{
    return IsBarCodeKind(m_kind);
}

void DataFont::SetNameQuoted(OString name)
{
    name.Remove('"');
    m_name = AsFieldValue(name).Trim();
}

unsigned DataFont::GetCodePage() const
{
    // The flag decides, not the value: after SetCodePage(0) the result is 0, whatever the
    // character set.
    return m_flags & kExplicitCodePageFlag ? m_codePage : CharsetToCodePage(Attributes.CharacterSet);
}

void DataFont::SetCodePage(unsigned codePage)
{
    m_codePage = codePage;
    m_flags |= kExplicitCodePageFlag;
}

bool DataFont::IsUnicodeCodePage() const
{
    const unsigned codePage = GetCodePage();
    return codePage == CP_UTF7 || codePage == CP_UTF8;
}

bool DataFont::GetOptionFlag() const
{
    return m_flags & kOptionFlag;
}

void DataFont::SetOptionFlag(bool on)
{
    m_flags = on ? m_flags | kOptionFlag : m_flags & ~kOptionFlag;
}

Bytes DataFont::MakeRecord(ByteSpan block, size_t recordSize) const
{
    DataFontHeader header{};
    WriteRecordHeader(header);

    Bytes record;
    AppendRecord(record, header);
    AppendBytes(record, block);
    record.resize(recordSize);
    return record;
}

bool DataFont::TakeRecord(ByteSpan record, std::span<uint8_t> block)
{
    ByteReader reader(record);
    const std::optional<DataFontHeader> header = reader.TryRead<DataFontHeader>();
    if (!header || !AreOfOneClass(header->Kind, m_kind))
        return false;

    Attributes = header->Attributes;
    Resolution = header->Resolution;
    m_kind = header->Kind;
    m_flags = header->Flags;
    m_codePage = header->CodePage;

    const ByteSpan storedBlock = reader.ReadRest();
    const size_t claimedSize = ByteReader(storedBlock).Read<uint16_t>();
    // The smallest of the three sizes counts. A block that claims 40 bytes replaces at most the
    // first 40.
    std::ranges::copy(storedBlock.first(std::min({claimedSize, storedBlock.size(), block.size()})), block.begin());
    return true;
}

void DataFont::WriteRecordHeader(DataFontHeader& header) const
{
    header.Attributes = Attributes;
    // A name of 32 bytes or more fills the field without a nul; a shorter one is followed by the
    // zeros of the cleared header.
    m_name.NarrowView().copy(header.Name, sizeof header.Name);
    header.Kind = m_kind;
    header.Resolution = Resolution;
    header.Flags = m_flags;
    header.CodePage = static_cast<uint16_t>(m_codePage);
}
