// The Printing Position page.
#include "pages/pagesetup/advanced/printing_position.h"

#include "core/common_ids.h"
#include "core/shared_words_ids.h"
#include "foundation/crc32.h"
#include "model/printer_model.h"
#include "pages/pagesetup/advanced/printing_position_ids.h"
#include "services/stored_lock.h"

#include <utility>

namespace {

constexpr char kHorizontalOffsetPath[] = "Settings:Horizontal Offset";
constexpr char kVerticalOffsetPath[] = "Settings:Vertical Offset";
constexpr char kDefaultOrientationPath[] = "Settings:Default Orientation";
constexpr char kSettingsKey[] = "Settings:";

constexpr uint8_t kNoTurn = 0;
constexpr uint8_t kHalfTurn = 2;

// The three values go in under the lock of the settings, so that no import, reset or save of them lands between two.
// False, with nothing written, when the lock was not free in time, and when a value was not stored.
bool StorePosition(const PrinterRegistry& registry, int horizontal, int vertical, uint8_t orientation)
{
    const StoredLock lock(registry, kSettingsKey);
    if (!lock.Held())
        return false;
    bool stored = registry.SetBinaryInt(kHorizontalOffsetPath, horizontal);
    stored &= registry.SetBinaryInt(kVerticalOffsetPath, vertical);
    stored &= registry.SetRecord(kDefaultOrientationPath, orientation);
    return stored;
}

}  // namespace

void ppPrintingPosition::Init()
{
    prtpage::Init();
    m_horizontal.Edit.Attach(this, IDC_HORIZONTAL_OFFSET);
    m_vertical.Edit.Attach(this, IDC_VERTICAL_OFFSET);
    m_orientation.Attach(this, IDC_DEFAULT_ORIENTATION);

    const PrinterRegistry& registry = GetRegistry();
    const PrinterModel& model = GetModel();
    m_horizontal.Value =
        registry.GetBinaryInt(kHorizontalOffsetPath, model.GetModelHorizontalOffset().GetMicrometers());
    m_vertical.Value = registry.GetBinaryInt(kVerticalOffsetPath, model.GetModelVerticalOffset().GetMicrometers());
    m_orientation.Value =
        registry.GetRecord<uint8_t>(kDefaultOrientationPath).value_or(model.GetModelDefaultOrientation());
}

void ppPrintingPosition::UpdateControls(bool all)
{
    for (OffsetField* field : {&m_horizontal, &m_vertical}) {
        if (std::exchange(field->Rewrite, false) || all)
            field->Edit.SetValue(field->Value);
    }
    if (all) {
        m_orientation.ResetContent();
        m_orientation.AddString(IDS_ROTATION_0, kNoTurn);
        m_orientation.AddString(IDS_ROTATION_180, kHalfTurn);
        m_orientation.SelectData(m_orientation.Value);
    }
}

CommandResult ppPrintingPosition::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_HORIZONTAL_OFFSET)
        return OnOffsetNotification(m_horizontal, code);
    if (id == IDC_VERTICAL_OFFSET)
        return OnOffsetNotification(m_vertical, code);
    if (id != IDC_DEFAULT_ORIENTATION || code != CBN_SELCHANGE)
        return kNotHandled;
    m_orientation.Value = m_orientation.GetSelectedData();
    return kHandled;
}

CommandResult ppPrintingPosition::OnOffsetNotification(OffsetField& field, int code)
{
    switch (code) {
    case EN_UPDATE: field.Value = field.Edit.GetValue(); break;
    case EN_KILLFOCUS: field.Rewrite = true; break;
    default: return kNotHandled;
    }
    return kHandled;
}

void ppPrintingPosition::Apply()
{
    if (!StorePosition(GetRegistry(), m_horizontal.Value, m_vertical.Value, m_orientation.Value))
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    GetModel().ResetModelRegistry();
    prtpage::Apply();
}

uint32_t ppPrintingPosition::GetStateChecksum()
{
    OCrc32 crc;
    crc.Add(m_horizontal.Value);
    crc.Add(m_vertical.Value);
    crc.Add(m_orientation.Value);
    return crc.GetValue();
}
