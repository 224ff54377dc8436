#include "renderer/font_downloads.h"

#include "common/text.h"

#include <cstdint>
#include <cstring>

namespace {

enum class FontPhase : uint16_t { BeginTrueType = 1, BeginGlyphs, Delete, Finish, EndTrueType, EndGlyphs };
enum class FontLocation : uint32_t { Flash, Memory, Card };

struct FontControlPacket {
    FontPhase Phase;
    uint16_t IsRotated;
    char Description[212];
    char FileName[64];
    char FilePath[64];
    FontLocation Location;
};
static_assert(sizeof(FontControlPacket) == 348);

struct GlyphPacketHeader {
    uint16_t Description[5];
    uint16_t ByteCount, RowCount, BytesPerRow;
};

std::string FileOperandOf(const FontControlPacket& font)
{
    const char* drive = font.Location == FontLocation::Flash ? "F," : font.Location == FontLocation::Card ? "E," : "";
    return drive + ('"' + std::string(font.FileName, strnlen(font.FileName, sizeof font.FileName)) + '"');
}

}  // namespace

bool FontDownloads::TakeControl(const std::wstring& printer, std::string_view packet)
{
    if (packet.size() != sizeof(FontControlPacket))
        return false;
    const auto font = RecordFrom<FontControlPacket>(packet);
    const std::string operand = FileOperandOf(font);
    FontFile& file = m_files[printer];

    switch (font.Phase) {
    case FontPhase::BeginTrueType:
    case FontPhase::BeginGlyphs:
        // Rotated glyphs join the upright ones of their font.
        if (!font.IsRotated || file.Operand != operand)
            file = {operand};
        file.IsOpen = true;
        return true;
    case FontPhase::EndTrueType:
    case FontPhase::EndGlyphs: file.IsOpen = false; return true;
    case FontPhase::Finish:
        m_printers[printer].Receive("DOWNLOAD " + operand + ',' + std::to_string(file.Content.size()) + ',' +
                                    file.Content + "\r\n");
        return true;
    case FontPhase::Delete: m_printers[printer].Receive("KILL " + operand + "\r\n"); return true;
    default: return false;
    }
}

bool FontDownloads::TakeData(const std::wstring& printer, std::string_view packet)
{
    const size_t count = RecordFrom<uint16_t>(packet);
    return packet.size() >= sizeof(uint16_t) + count && Append(printer, packet.substr(sizeof(uint16_t), count));
}

bool FontDownloads::TakeGlyph(const std::wstring& printer, std::string_view packet)
{
    const size_t size = sizeof(GlyphPacketHeader) + RecordFrom<GlyphPacketHeader>(packet).ByteCount;
    return packet.size() >= size && Append(printer, packet.substr(0, size));
}

bool FontDownloads::Append(const std::wstring& printer, std::string_view bytes)
{
    FontFile& file = m_files[printer];
    if (file.IsOpen)
        file.Content += bytes;
    return file.IsOpen;
}
