// The read-only dialog that describes one encoding and shows its characters.
#include "pages/fonts/settings/encoding_properties.h"

#include "core/page/prtpage.h"
#include "foundation/byte_reader.h"
#include "foundation/geometry.h"
#include "foundation/string_array.h"
#include "pages/fonts/renderer_queries.h"
#include "pages/fonts/settings/encoding_ids.h"
#include "platform/handles.h"
#include "toolkit/character_grid.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace {

// ---- What the rendering library says about an encoding

// The offsets count from the start of the reply; 0 stands for none.
struct EncodingReplyHeader {
    uint16_t Reserved;
    uint16_t DescriptionOffset;
    uint16_t TableOffset;
};
static_assert(sizeof(EncodingReplyHeader) == 6);

// The character of each byte value.
using ByteCharacters = std::array<wchar_t, 256>;

struct EncodingDetails {
    OString Description;
    std::optional<ByteCharacters> Table;
};

std::optional<EncodingDetails> QueryEncodingDetails(const OString& printerName, const OString& encoding)
{
    const UniqueDC dc(CreateDCW(nullptr, printerName.WideStr(), nullptr, nullptr));
    Bytes name = ToBytes(TextBytes(encoding.NarrowView()));
    name.push_back('\0');
    const Bytes reply = FetchEscapeReply(dc.Get(), RendererEscape::kEncodingData, name);
    if (reply.empty())
        return std::nullopt;

    const auto header = ByteReader(reply).Read<EncodingReplyHeader>();
    EncodingDetails details;
    if (ByteReader reader(reply); header.DescriptionOffset != 0 && reader.Seek(header.DescriptionOffset))
        details.Description = OString(reader.ReadTerminatedText());
    if (ByteReader reader(reply); header.TableOffset != 0 && reader.Seek(header.TableOffset))
        details.Table = reader.TryRead<ByteCharacters>();
    return details;
}

// ---- The dialog

constexpr int kFirstPrintableByte = 32;
constexpr int kLastAsciiByte = 127;
constexpr int kTableColumns = 16;
constexpr wchar_t kUnmappedCharacter = 0xFFFD;

int LastShownByte(const ByteCharacters& table)
{
    int last = static_cast<int>(table.size()) - 1;
    while (last > kLastAsciiByte && (table[last] == 0 || table[last] == kUnmappedCharacter))
        --last;
    return last;
}

LOGFONTW TableFont(HWND dialog)
{
    constexpr int kPoints = 9;
    constexpr int kPointsPerInch = 72;
    const ScopedWindowDC screen(dialog);
    return {.lfHeight = -MulDiv(kPoints, GetDeviceCaps(screen.Get(), LOGPIXELSY), kPointsPerInch),
            .lfWeight = FW_NORMAL,
            .lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS,
            .lfFaceName = L"Arial Unicode MS"};
}

ORect ScreenBounds(HWND window)
{
    ORect bounds;
    GetWindowRect(window, &bounds);
    return bounds;
}

void GrowWindow(HWND window, int pixels)
{
    const ORect bounds = ScreenBounds(window);
    SetWindowPos(window, nullptr, 0, 0, bounds.GetWidth(), bounds.GetHeight() + pixels,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class ppEncodingProperties : public prtpage {
    void Init() override;
    void UpdateControls(bool all) override;
    const char* GetHelpTopic() const override { return "/base/Encoding.html"; }

    void ShowTable(const ByteCharacters& table);
    void RemoveTable();
    void RemoveDescription();
    void GrowDialog(int pixels) const;
    void MoveDown(std::initializer_list<int> ids, int pixels) const;
    [[nodiscard]] int BottomOf(int id) const { return ScreenBounds(GetItem(id)).bottom; }

    UCharacterGrid m_grid;
    OString m_name;
    OString m_displayName;
    OString m_description;
};

void ppEncodingProperties::Init()
{
    prtpage::Init();
    const OStringArray& names = *NamedObjects().Find<OStringArray>(ObjectName::kEncodingProperties);
    m_name = names[0];
    m_displayName = names[1];
    m_grid.Attach(this, IDC_ENCODING_TABLE);

    const std::optional<EncodingDetails> details = QueryEncodingDetails(GetPrinterName(), m_name);
    if (!details)
        return;
    m_description = details->Description;
    if (details->Table)
        ShowTable(*details->Table);
    else
        RemoveTable();
    // A tilde marks a description that is not meant for users.
    if (m_description.IsEmpty() || m_description.StartsWith("~"))
        RemoveDescription();
}

void ppEncodingProperties::UpdateControls(bool all)
{
    if (!all)
        return;
    SetControlText(IDC_ENCODING_NAME, m_name);
    SetControlText(IDC_ENCODING_DISPLAY_NAME, m_displayName);
    SetControlText(IDC_ENCODING_DESCRIPTION, m_description);
}

void ppEncodingProperties::ShowTable(const ByteCharacters& table)
{
    m_grid.SetFonts(TableFont(GetHandle()));
    m_grid.SetCharacters(table);
    m_grid.SetColumnCount(kTableColumns);
    m_grid.SetCellRange(kFirstPrintableByte, LastShownByte(table));
    m_grid.SetReadOnly(true);

    const int growth = m_grid.GetIdealSize().cy - ScreenBounds(m_grid.GetHandle()).GetHeight();
    GrowWindow(m_grid.GetHandle(), growth);
    GrowWindow(GetItem(IDC_ENCODING_TABLE_FRAME), growth);
    GrowDialog(growth);
}

void ppEncodingProperties::RemoveTable()
{
    for (HWND control = GetItem(IDC_ENCODING_TABLE_FRAME); control && control != GetItem(IDOK);
         control = GetWindow(control, GW_HWNDNEXT))
        ShowWindow(control, SW_HIDE);
    GrowDialog(BottomOf(IDC_ENCODING_FRAME) - BottomOf(IDC_ENCODING_TABLE_FRAME));
}

void ppEncodingProperties::RemoveDescription()
{
    ShowControl(IDC_ENCODING_DESCRIPTION_LABEL, false);
    ShowControl(IDC_ENCODING_DESCRIPTION, false);

    const int growth = BottomOf(IDC_ENCODING_DISPLAY_NAME) - BottomOf(IDC_ENCODING_DESCRIPTION);
    GrowWindow(GetItem(IDC_ENCODING_FRAME), growth);
    MoveDown({IDC_ENCODING_TABLE_FRAME, IDC_ENCODING_TABLE}, growth);
    GrowDialog(growth);
}

// The buttons keep their distance from the bottom.
void ppEncodingProperties::GrowDialog(int pixels) const
{
    GrowWindow(GetHandle(), pixels);
    MoveDown({IDOK, IDHELP}, pixels);
}

void ppEncodingProperties::MoveDown(std::initializer_list<int> ids, int pixels) const
{
    for (const int id : ids) {
        const ORect bounds = ScreenBounds(GetItem(id));
        OPoint corner(bounds.left, bounds.top + pixels);
        ScreenToClient(GetHandle(), &corner);
        SetWindowPos(GetItem(id), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

const PageEntry kEncodingPropertiesDialog{"*:FONTS/ENCODING/PROPERTIES", PageProc<ppEncodingProperties>};
