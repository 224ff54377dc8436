// The texts, the identity and the registry form of a downloaded font.
#include "fonts/downloaded/downloaded_font.h"

#include "fonts/font_name_key.h"
#include "foundation/fixed_text.h"
#include "services/registry.h"

#include <cstring>

#include <utility>
#include <vector>

namespace {

namespace ValueName {
// These names go straight after an entry's prefix and are the stored format: with a changed name,
// ReadRegistry would miss the values of fonts already saved and take its defaults.
constexpr const char* kType = "Type";
constexpr const char* kStatus = "Status";
constexpr const char* kFontInfo = "FontInfo";
constexpr const char* kItalic = "Italic";
constexpr const char* kWeight = "Weight";
constexpr const char* kFaceName = "Face Name";
constexpr const char* kCharacterSet = "Character Set";
constexpr const char* kPointSize = "Point Size";
constexpr const char* kScaleFactor = "Scale Factor";
constexpr const char* kEncodingTable = "Encoding Table";
}  // namespace ValueName

// The printer may lose a font at any time, so that it was once found there says nothing later on.
DownloadedFontStatus LastingStatus(DownloadedFontStatus status)
{
    // Reading, writing and comparing all pass a status through here, so a font marked Present
    // still equals its stored copy, which says NotVerified. NotPresent is kept as it is.
    return status == DownloadedFontStatus::Present ? DownloadedFontStatus::NotVerified : status;
}

}  // namespace

OString DownloadedFont::GetFullName() const
{
    return TextOfField(Info.FullName);
}

OString DownloadedFont::GetFileID() const
{
    return TextOfField(Info.FileID);
}

OString DownloadedFont::GetFileName() const
{
    return TextOfField(Info.FileName);
}

OString DownloadedFont::GetFilePath() const
{
    return TextOfField(Info.FilePath);
}

void DownloadedFont::SetFullName(const OString& name)
{
    SetFieldText(Info.FullName, name);
}

void DownloadedFont::SetFileID(const OString& id)
{
    SetFieldText(Info.FileID, id);
}

void DownloadedFont::SetFileName(const OString& name)
{
    SetFieldText(Info.FileName, name);
}

void DownloadedFont::SetFilePath(const OString& path)
{
    SetFieldText(Info.FilePath, path);
}

void DownloadedFont::SetEncodingTable(CharacterTable table)
{
    // The size is set on the member after the move, so a table of any length, even an empty one,
    // ends up with the length that the registry form uses.
    EncodingTable = std::move(table);
    EncodingTable.SetSize(kEncodingTableSize);
}

DownloadedFont::Identity DownloadedFont::GetIdentity() const
{
    // Size, scale and table are left at zero here, so values left in those fields cannot separate
    // two fonts that are not bitmaps: with PointSize 120 in one and 240 in the other, they still
    // match by name. The false keeps such a font from equalling a bitmap font of the same name.
    if (!IsBitmap())
        return {CaselessKey(GetFullName()), false, 0, 0, {}};
    // The table as the registry gives it back, which fills a missing or short table with zeros: otherwise a font
    // imported without a table would not match itself once stored, and every import would add it again.
    std::vector<uint16_t> table(EncodingTable.begin(), EncodingTable.end());
    // Works on a copy, so asking for the identity leaves the font's own table alone. A table that
    // is too long is cut here, a short one is filled with zeros.
    table.resize(kEncodingTableSize);
    return {CaselessKey(GetFullName()), true, PointSize, ScaleFactor, std::move(table)};
}

void DownloadedFont::ReadRegistry(const ORegistry& registry, const OString& prefix)
{
    // The type has to be read before the bitmap values, because IsBitmap decides below whether
    // they are read at all.
    Type = static_cast<DownloadedFontType>(registry.GetDWord(prefix + ValueName::kType, 0));
    Status = LastingStatus(static_cast<DownloadedFontStatus>(registry.GetDWord(prefix + ValueName::kStatus, 0)));
    registry.GetBinary(prefix + ValueName::kFontInfo, &Info, sizeof Info);
    Italic = registry.GetRecord<uint8_t>(prefix + ValueName::kItalic).value_or(0);
    Weight = static_cast<uint16_t>(registry.GetDWord(prefix + ValueName::kWeight, 0));
    FaceName = registry.GetString(prefix + ValueName::kFaceName);
    CharacterSet = registry.GetRecord<uint8_t>(prefix + ValueName::kCharacterSet).value_or(ANSI_CHARSET);
    // For other types the three fields keep what the object held before. That does no harm to
    // comparisons, as GetIdentity and IsStoredAs ignore them unless the font is a bitmap font.
    if (IsBitmap()) {
        PointSize = static_cast<uint16_t>(registry.GetDWord(prefix + ValueName::kPointSize, 0));
        ScaleFactor = registry.GetDWord(prefix + ValueName::kScaleFactor, 0);
        EncodingTable = ReadEncodingTable(registry, prefix + ValueName::kEncodingTable);
    }
}

bool DownloadedFont::WriteRegistry(const ORegistry& registry, const OString& prefix, EntryParts parts) const
{
    // The values go first and the marker follows only if all of them were written, so a failed
    // write never adds a marker to an incomplete entry. When only the marker is asked for, the
    // values count as written; with neither part asked for, nothing is written and the result is
    // true.
    const bool values = !(parts & kEntryValues) || WriteValues(registry, prefix);
    return values && (!(parts & kEntryMarker) || registry.SetRecord(prefix + ValueName::kFontInfo, Info));
}

bool DownloadedFont::WriteValues(const ORegistry& registry, const OString& prefix) const
{
    // The results are joined with &= and not with &&, so that one refused value does not keep the
    // later ones from being written; a single failure still makes the whole result false.
    bool written = registry.SetDWord(prefix + ValueName::kType, static_cast<uint32_t>(Type));
    written &= registry.SetDWord(prefix + ValueName::kStatus, static_cast<uint32_t>(LastingStatus(Status)));
    written &= registry.SetRecord(prefix + ValueName::kItalic, Italic);
    written &= registry.SetDWord(prefix + ValueName::kWeight, Weight);
    written &= registry.SetString(prefix + ValueName::kFaceName, FaceName);
    written &= registry.SetRecord(prefix + ValueName::kCharacterSet, CharacterSet);
    if (IsBitmap()) {
        written &= registry.SetDWord(prefix + ValueName::kPointSize, PointSize);
        written &= registry.SetDWord(prefix + ValueName::kScaleFactor, ScaleFactor);
        written &= WriteEncodingTable(registry, prefix + ValueName::kEncodingTable, EncodingTable);
    } else {
        // A bitmap font may have had the number before: its values would be read by no load, but stay stored.
        for (const char* value : {ValueName::kPointSize, ValueName::kScaleFactor, ValueName::kEncodingTable})
            written &= ClearEntryValue(registry, prefix + value);
    }
    return written;
}

bool DownloadedFont::IsStoredAs(const DownloadedFont& stored) const
{
    // The comparison is one-sided. The stored font must come from ReadRegistry, which has already
    // put its status through LastingStatus, so only this font's status is converted. Info is
    // compared byte by byte because it is stored as one block. Type is checked before IsBitmap, so
    // the bitmap part runs only when both are bitmap fonts, and going through GetIdentity makes a
    // missing table equal to the zeros that were read back.
    return std::memcmp(&Info, &stored.Info, sizeof Info) == 0 && Type == stored.Type &&
           LastingStatus(Status) == stored.Status && Italic == stored.Italic && Weight == stored.Weight &&
           FaceName == stored.FaceName && CharacterSet == stored.CharacterSet &&
           (!IsBitmap() || (PointSize == stored.PointSize && ScaleFactor == stored.ScaleFactor &&
                            GetIdentity() == stored.GetIdentity()));
}
