// The printer specifications page.
#include "pages/driver/administration/specifications.h"

#include "core/page_entries.h"
#include "core/settings_document.h"
#include "core/shared_words_ids.h"
#include "foundation/arithmetic.h"
#include "foundation/crc32.h"
#include "model/printer_model.h"
#include "pages/driver/administration/specifications_ids.h"
#include "pages/driver/driver_ids.h"
#include "services/stored_lock.h"
#include "settings/driver_settings.h"

#include <algorithm>
#include <utility>

const PageEntry kSpecificationsPage{"*:DRIVER/SPECIFICATIONS", PageProc<ppPrinterSpecifications>};

namespace {

constexpr const char* kSpecificationsKey = "Settings:Specifications";
constexpr const char* kUnprintableWidthKey = "Settings:Unprintable Width";
constexpr const char* kSettingsKey = "Settings:";

int LimitResolution(int dotsPerInch)
{
    constexpr int kLowest = 24;
    constexpr int kHighest = 9600;
    return Clamp(dotsPerInch, kLowest, kHighest);
}

int LimitLength(int micrometres)
{
    constexpr int kShortest = 1000;
    constexpr int kLongest = 3'251'200;  // 128 in
    return Clamp(micrometres, kShortest, kLongest);
}

// An emptied field means 0. A measurement field would read any other text without digits as 0 as well, but that
// text is no number, so the value stays.
bool HoldsNumber(const UEdit_Measurement& field)
{
    const OString text = field.GetText();
    return text.Trimmed().IsEmpty() || OLength::SplitNumberAndUnit(text).Number.FindOneOf("0123456789") != kNotFound;
}

PrinterSpecifications ReadOverride(const DriverSettings& settings)
{
    return {.XResolution = settings.GetXResolution(),
            .YResolution = settings.GetYResolution(),
            .PrintableWidth = settings.GetPrintableWidth(),
            .Tracking = settings.GetTracking(),
            .MinimumPageWidth = settings.GetMinimumPageWidth(),
            .MaximumPageWidth = settings.GetMaximumPageWidth(),
            .MinimumPageLength = settings.GetMinimumPageLength(),
            .MaximumPageLength = settings.GetMaximumPageLength()};
}

bool StoreOverride(const PrinterRegistry& printer, const PrinterSpecifications& values)
{
    DriverSettings settings(printer);
    settings.SetXResolution(values.XResolution);
    settings.SetYResolution(values.YResolution);
    settings.SetPrintableWidth(values.PrintableWidth);
    settings.SetTracking(values.Tracking);
    settings.SetMinimumPageWidth(values.MinimumPageWidth);
    settings.SetMaximumPageWidth(values.MaximumPageWidth);
    settings.SetMinimumPageLength(values.MinimumPageLength);
    settings.SetMaximumPageLength(values.MaximumPageLength);
    settings.SetSpecificationsOverride(true);
    return settings.Save();
}

}  // namespace

ppPrinterSpecifications::ppPrinterSpecifications()
    : m_resolutionFields{{{IDC_X_RESOLUTION, &PrinterSpecifications::XResolution},
                          {IDC_Y_RESOLUTION, &PrinterSpecifications::YResolution}}},
      m_lengthFields{{{IDC_PRINTABLE_WIDTH, &PrinterSpecifications::PrintableWidth},
                      {IDC_MINIMUM_WIDTH, &PrinterSpecifications::MinimumPageWidth},
                      {IDC_MINIMUM_LENGTH, &PrinterSpecifications::MinimumPageLength},
                      {IDC_MAXIMUM_WIDTH, &PrinterSpecifications::MaximumPageWidth},
                      {IDC_MAXIMUM_LENGTH, &PrinterSpecifications::MaximumPageLength}}}
{}

void ppPrinterSpecifications::Init()
{
    prtpage::Init();
    m_overrideBox.Attach(this, IDC_OVERRIDE_SPECIFICATIONS);
    m_trackingList.Attach(this, IDC_TRACKING);
    m_unprintableField.Attach(this, IDC_UNPRINTABLE_WIDTH);
    for (auto& field : m_resolutionFields)
        field.Control.Attach(this, field.Id);
    for (auto& field : m_lengthFields)
        field.Control.Attach(this, field.Id);
    Load();
}

void ppPrinterSpecifications::OnSiblingMessage(LPARAM sections)
{
    if (!(sections & SettingsSection::kOptions))
        return;
    Load();
    RefreshControls(true);
}

// ---- The values

void ppPrinterSpecifications::Load()
{
    const DriverSettings settings(GetRegistry());
    m_modelValues = ReadModelSpecifications(PrinterInfo(GetPrinterName()));
    m_override = settings.GetSpecificationsOverride();
    m_values = m_override ? ReadOverride(settings) : m_modelValues;
    m_unprintableWidth = GetModel().GetUnprintableWidth().GetMicrometers();
    // As shown, so that opening the page changes nothing.
    FitValues();
}

// Brings each value into its range, and then into line with the maximum page size.
void ppPrinterSpecifications::FitValues()
{
    if (m_override) {
        for (const auto& field : m_resolutionFields)
            m_values.*field.Value = LimitResolution(m_values.*field.Value);
        for (const auto& field : m_lengthFields)
            m_values.*field.Value = LimitLength(m_values.*field.Value);
        m_values.MinimumPageWidth = std::min(m_values.MinimumPageWidth, m_values.MaximumPageWidth);
        m_values.MinimumPageLength = std::min(m_values.MinimumPageLength, m_values.MaximumPageLength);
        m_values.PrintableWidth = std::min(m_values.PrintableWidth, m_values.MaximumPageWidth);
    } else {
        m_values = m_modelValues;
    }
    m_unprintableWidth = HasUnprintableWidth() ? FitUnprintableWidth(m_unprintableWidth) : 0;
}

int ppPrinterSpecifications::FitUnprintableWidth(int width) const
{
    return std::clamp(width, 0, std::max(m_values.MaximumPageWidth - m_values.PrintableWidth, 0));
}

// Centred labels have no edge from which to measure it.
bool ppPrinterSpecifications::HasUnprintableWidth() const
{
    return m_values.Tracking != static_cast<int>(TrackingAlignment::Center);
}

void ppPrinterSpecifications::Apply()
{
    if (m_override) {
        // Enter leaves the focus in a field, so what was typed there has not been fitted yet.
        FitValues();
        m_valuesDirty = true;
    }
    if (!StoreValues())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    GetModel().ResetModelRegistry();
    prtpage::Apply();
}

// The override and the unprintable width go in under the lock of the settings, so that no import, reset or save of
// them lands between the two. False, with nothing written, when the lock was not free in time, and when a value was
// not stored.
bool ppPrinterSpecifications::StoreValues()
{
    const PrinterRegistry& registry = GetRegistry();
    const StoredLock lock(registry, kSettingsKey);
    if (!lock.Held())
        return false;
    bool stored = true;
    if (m_override)
        stored = StoreOverride(registry, m_values);
    else
        registry.Delete(kSpecificationsKey, true);  // false also when there was no override to delete
    stored &= registry.SetDWord(kUnprintableWidthKey, m_unprintableWidth);
    return stored;
}

uint32_t ppPrinterSpecifications::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(m_override);
    if (m_override)
        checksum.Add(AsBytes(m_values));
    checksum.Add(m_unprintableWidth);
    return checksum.GetValue();
}

// ---- Showing

void ppPrinterSpecifications::UpdateControls(bool all)
{
    if (all)
        FillTrackingList();
    ShowOverride();
    if (std::exchange(m_valuesDirty, false) || all)
        ShowValues();
    if (std::exchange(m_unprintableDirty, false))
        ShowUnprintableWidth();
    if (IsRestricted())
        EnableControls(false);
}

void ppPrinterSpecifications::FillTrackingList()
{
    m_trackingList.ResetContent();
    m_trackingList.AddString(IDS_TRACKING_LEFT, static_cast<int>(TrackingAlignment::Left));
    m_trackingList.AddString(IDS_TRACKING_CENTER, static_cast<int>(TrackingAlignment::Center));
    m_trackingList.AddString(IDS_TRACKING_RIGHT, static_cast<int>(TrackingAlignment::Right));
}

void ppPrinterSpecifications::ShowOverride()
{
    m_overrideBox.SetCheck(m_override);
    m_trackingList.Enable(m_override);
    for (auto& field : m_resolutionFields)
        field.Control.SetReadOnly(!m_override);
    for (auto& field : m_lengthFields)
        field.Control.SetReadOnly(!m_override);
}

void ppPrinterSpecifications::ShowValues()
{
    FitValues();
    for (auto& field : m_resolutionFields)
        field.Control.SetInt(m_values.*field.Value);
    for (auto& field : m_lengthFields)
        field.Control.SetValue(m_values.*field.Value);
    m_trackingList.SelectData(m_values.Tracking);
    m_unprintableDirty = true;
}

void ppPrinterSpecifications::ShowUnprintableWidth()
{
    for (const int id : {IDC_UNPRINTABLE_GROUP, IDC_UNPRINTABLE_HINT, IDC_UNPRINTABLE_LABEL, IDC_UNPRINTABLE_WIDTH,
                         IDC_DEFAULT_UNPRINTABLE})
        EnableControl(id, HasUnprintableWidth());
    if (HasUnprintableWidth()) {
        m_unprintableWidth = FitUnprintableWidth(m_unprintableWidth);
        m_unprintableField.SetValue(m_unprintableWidth);
    } else {
        m_unprintableField.SetText("");
    }
}

// ---- Commands

CommandResult ppPrinterSpecifications::OnCommand(int id, int code, LPARAM)
{
    if (IsRefreshing())
        return kNotHandled;
    switch (id) {
    case IDC_OVERRIDE_SPECIFICATIONS: return code == BN_CLICKED ? ToggleOverride() : kNotHandled;
    case IDC_TRACKING: return code == CBN_SELCHANGE ? SelectTracking() : kNotHandled;
    case IDC_DEFAULT_UNPRINTABLE: return code == BN_CLICKED ? RestoreUnprintableWidth() : kNotHandled;
    case IDC_UNPRINTABLE_WIDTH: return OnUnprintableWidthEdit(code);
    case IDC_X_RESOLUTION:
    case IDC_Y_RESOLUTION:
    case IDC_PRINTABLE_WIDTH:
    case IDC_MINIMUM_WIDTH:
    case IDC_MINIMUM_LENGTH:
    case IDC_MAXIMUM_WIDTH:
    case IDC_MAXIMUM_LENGTH: return OnValueEdit(id, code);
    default: return kNotHandled;
    }
}

CommandResult ppPrinterSpecifications::ToggleOverride()
{
    const OString question = LoadString(IDS_OVERRIDE_WARNING) + "\n\n" + LoadString(IDS_OVERRIDE_QUESTION);
    m_override =
        m_overrideBox.GetCheck() && MessageBox(question, IDS_OVERRIDE_CAPTION, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
    m_values = m_modelValues;
    m_valuesDirty = true;
    return kHandled;
}

CommandResult ppPrinterSpecifications::SelectTracking()
{
    m_values.Tracking = m_trackingList.GetSelectedData();
    m_valuesDirty = true;
    return kHandled;
}

CommandResult ppPrinterSpecifications::RestoreUnprintableWidth()
{
    m_unprintableWidth = GetModel().GetModelUnprintableWidth().GetMicrometers();
    m_unprintableDirty = true;
    return kHandled;
}

CommandResult ppPrinterSpecifications::OnUnprintableWidthEdit(int code)
{
    switch (code) {
    case EN_UPDATE:
        if (HoldsNumber(m_unprintableField))
            m_unprintableWidth = FitUnprintableWidth(m_unprintableField.GetValue());
        return kHandled;
    case EN_KILLFOCUS: m_unprintableDirty = true; return kHandled;
    default: return kNotHandled;
    }
}

CommandResult ppPrinterSpecifications::OnValueEdit(int id, int code)
{
    switch (code) {
    case EN_UPDATE: TakeTypedValue(id); return kHandled;
    case EN_KILLFOCUS: m_valuesDirty = true; return kHandled;
    default: return kNotHandled;
    }
}

void ppPrinterSpecifications::TakeTypedValue(int id)
{
    for (const auto& field : m_resolutionFields) {
        if (field.Id == id)
            m_values.*field.Value = LimitResolution(field.Control.GetInt());
    }
    for (const auto& field : m_lengthFields) {
        if (field.Id == id && HoldsNumber(field.Control))
            m_values.*field.Value = LimitLength(field.Control.GetValue());
    }
}
