// The family's Stock page.
#include "family/pages/stock_page.h"

#include "core/common_ids.h"
#include "family/model_features.h"
#include "family/pages/stock_page_ids.h"

#include <utility>

void ppStock::Init()
{
    prtpage::Init();
    m_method.Attach(this, IDC_PRINT_METHOD);
    m_sensor.Attach(this, IDC_SENSOR);
    m_markHeight.Attach(this, IDC_MARK_HEIGHT);
    m_markOffset.Attach(this, IDC_MARK_OFFSET);
    m_action.Attach(this, IDC_POST_PRINT_ACTION);
    m_cutMode.Attach(this, IDC_CUT_MODE);
    m_cutCount.Attach(this, IDC_CUT_COUNT);
    m_stopOffset.Attach(this, IDC_STOP_OFFSET);
    m_shift.Attach(this, IDC_SHIFT);
    m_usePrinterShift.Attach(this, IDC_USE_PRINTER_SHIFT);
}

bool ppStock::Cuts() const
{
    return Block().Action == MediaAction::Cut || Block().Action == MediaAction::PartialCut;
}

void ppStock::UpdateControls(bool all)
{
    if (!GetPrivatePart())
        return;
    Block().ValidateFamily(GetModel());

    if (all) {
        FillMediaLists();
        FillActions();
        m_staleGroups = kAllGroups;
    }
    const unsigned stale = std::exchange(m_staleGroups, 0);
    if (stale & kSensorGroup)
        ShowSensorSizes();
    if (stale & kCutModeGroup)
        ShowCutMode();
    if (stale & kCutCountGroup)
        ShowCutCount();
    if (stale & kStopOffsetGroup)
        ShowStopOffset();
    if (stale & kShiftGroup)
        ShowShift();
}

void ppStock::FillMediaLists()
{
    m_method.ResetContent();
    m_method.AddString(IDS_MEDIA_PRINTER_SETTING, PrintMethod::PrinterSetting);
    if (SupportsDirectThermal(GetModel()))
        m_method.AddString(IDS_DIRECT_THERMAL, PrintMethod::DirectThermal);
    if (SupportsThermalTransfer(GetModel()))
        m_method.AddString(IDS_THERMAL_TRANSFER, PrintMethod::ThermalTransfer);
    m_method.SelectData(Block().Method);

    m_sensor.ResetContent();
    m_sensor.AddString(IDS_MEDIA_PRINTER_SETTING, MediaSensor::PrinterSetting);
    if (HasGapSensor(GetModel()))
        m_sensor.AddString(IDS_MEDIA_GAPS, MediaSensor::Gap);
    if (HasMarkSensor(GetModel()))
        m_sensor.AddString(IDS_MEDIA_MARKS, MediaSensor::Mark);
    m_sensor.AddString(IDS_MEDIA_CONTINUOUS, MediaSensor::Continuous);
    m_sensor.SelectData(Block().Sensor);
}

void ppStock::FillActions()
{
    m_action.ResetContent();
    m_action.AddString(IDS_POST_PRINT_PRINTER_SETTING, MediaAction::PrinterSetting);
    m_action.AddString(IDS_NONE, MediaAction::None);
    m_action.AddString(IDS_POST_PRINT_TEAR_OFF, MediaAction::TearOff);
    m_action.AddString(IDS_POST_PRINT_PEEL_OFF, MediaAction::PeelOff);
    if (HasCutter(GetModel()))
        m_action.AddString(IDS_POST_PRINT_CUT, MediaAction::Cut);
    if (HasPartialCut(GetModel()))
        m_action.AddString(IDS_POST_PRINT_PARTIAL_CUT, MediaAction::PartialCut);
    m_action.SelectData(Block().Action);
}

void ppStock::ShowSensorSizes()
{
    const FamilyDevModeBlock_Norvik& block = Block();
    const bool gap = block.Sensor == MediaSensor::Gap;
    const bool hasSizes = gap || block.Sensor == MediaSensor::Mark;
    if (hasSizes) {
        SetControlText(IDC_MARK_HEIGHT_LABEL, gap ? IDS_GAP_HEIGHT_LABEL : IDS_MARK_HEIGHT_LABEL);
        SetControlText(IDC_MARK_OFFSET_LABEL, gap ? IDS_GAP_OFFSET_LABEL : IDS_MARK_OFFSET_LABEL);
        m_markHeight.SetValue(gap ? block.GapHeight : block.MarkHeight);
        m_markOffset.SetValue(gap ? block.GapOffset : block.MarkOffset);
    }
    for (const int id : {IDC_MARK_HEIGHT_LABEL, IDC_MARK_HEIGHT, IDC_MARK_OFFSET_LABEL, IDC_MARK_OFFSET})
        ShowControl(id, hasSizes);
    m_markHeight.Enable(hasSizes);
    m_markOffset.Enable(hasSizes);
}

// Tearing and peeling off happen after every label. The stored mode is kept for when the user returns to cutting.
void ppStock::ShowCutMode()
{
    m_cutMode.ResetContent();
    if (Cuts() || Block().Action == MediaAction::TearOff || Block().Action == MediaAction::PeelOff)
        m_cutMode.AddString(IDS_CUT_EVERY_LABEL, CutMode::EveryPage);
    if (Cuts()) {
        m_cutMode.AddString(IDS_CUT_AFTER_COPIES, CutMode::AfterIdenticalCopies);
        m_cutMode.AddString(IDS_CUT_AFTER_JOB, CutMode::AfterJob);
        m_cutMode.AddString(IDS_CUT_AFTER_COUNT, CutMode::AfterCount);
    }
    m_cutMode.SelectData(Cuts() ? Block().Cutting : CutMode::EveryPage);
    m_cutMode.Enable(Cuts());
    EnableControl(IDC_CUT_MODE_LABEL, Cuts());
}

void ppStock::ShowCutCount()
{
    const bool counts = Cuts() && Block().Cutting == CutMode::AfterCount;
    if (counts || (Cuts() && Block().Cutting == CutMode::EveryPage)) {
        m_cutCount.SetRange(1, IsKevo1(GetModel()) ? FamilyDevModeBlock_Norvik::kMaxCutCountKevo1
                                                   : FamilyDevModeBlock_Norvik::kMaxCutCountKevo2);
        m_cutCount.SetInt(Block().CutCount);
    } else {
        m_cutCount.SetText(L"");
    }
    m_cutCount.Enable(counts);
    EnableControl(IDC_CUT_COUNT_LABEL, counts);
}

void ppStock::ShowStopOffset()
{
    const bool applies = Block().Action != MediaAction::PrinterSetting;
    if (applies)
        m_stopOffset.SetValue(Block().StopOffset);
    else
        m_stopOffset.SetText(L"");
    m_stopOffset.Enable(applies);
    EnableControl(IDC_STOP_OFFSET_LABEL, applies);
}

void ppStock::ShowShift()
{
    const bool supported = HasShiftCommand(GetModel());
    for (const int id : {IDC_SHIFT_GROUP, IDC_USE_PRINTER_SHIFT, IDC_SHIFT_LABEL, IDC_SHIFT})
        ShowControl(id, supported);
    if (!supported)
        return;

    const bool usePrinters = Block().UsesPrinterSetting(FamilyDevModeBlock_Norvik::kUsePrinterShift);
    m_usePrinterShift.SetCheck(usePrinters);
    if (usePrinters)
        m_shift.SetText(L"");
    else
        m_shift.SetValue(Block().Shift);
    m_shift.Enable(!usePrinters);
    EnableControl(IDC_SHIFT_LABEL, !usePrinters);
}

CommandResult ppStock::OnCommand(int id, int code, LPARAM)
{
    // Emptying a field that does not apply must not zero what is stored for it.
    if (IsRefreshing())
        return kNotHandled;

    switch (code) {
    case CBN_SELCHANGE: return OnSelection(id);
    case EN_UPDATE: StoreTypedValue(id); return kNoRefresh;
    case EN_KILLFOCUS: return OnFieldLeft(id);
    case BN_CLICKED:
        if (id != IDC_USE_PRINTER_SHIFT)
            return kNotHandled;
        Block().UsePrinterSetting(FamilyDevModeBlock_Norvik::kUsePrinterShift, m_usePrinterShift.GetCheck());
        return Refresh(kShiftGroup);
    default: return kNotHandled;
    }
}

CommandResult ppStock::OnSelection(int id)
{
    switch (id) {
    case IDC_PRINT_METHOD: Block().Method = m_method.GetSelectedData(); return kHandled;
    case IDC_SENSOR: Block().Sensor = m_sensor.GetSelectedData(); return Refresh(kSensorGroup);
    case IDC_POST_PRINT_ACTION:
        Block().Action = m_action.GetSelectedData();
        return Refresh(kCutModeGroup | kCutCountGroup | kStopOffsetGroup);
    case IDC_CUT_MODE: Block().Cutting = m_cutMode.GetSelectedData(); return Refresh(kCutCountGroup);
    default: return kNotHandled;
    }
}

void ppStock::StoreTypedValue(int id)
{
    FamilyDevModeBlock_Norvik& block = Block();
    if (id == IDC_MARK_HEIGHT && block.Sensor == MediaSensor::Gap)
        block.GapHeight = m_markHeight.GetValue();
    else if (id == IDC_MARK_HEIGHT && block.Sensor == MediaSensor::Mark)
        block.MarkHeight = m_markHeight.GetValue();
    else if (id == IDC_MARK_OFFSET && block.Sensor == MediaSensor::Gap)
        block.GapOffset = m_markOffset.GetValue();
    else if (id == IDC_MARK_OFFSET && block.Sensor == MediaSensor::Mark)
        block.MarkOffset = m_markOffset.GetValue();
    else if (id == IDC_STOP_OFFSET)
        block.StopOffset = m_stopOffset.GetValue();
    else if (id == IDC_CUT_COUNT)
        block.CutCount = GetControlInt(id);
    else if (id == IDC_SHIFT)
        block.Shift = m_shift.GetValue();
}

CommandResult ppStock::OnFieldLeft(int id)
{
    switch (id) {
    case IDC_MARK_HEIGHT:
    case IDC_MARK_OFFSET: return Refresh(kSensorGroup);
    case IDC_STOP_OFFSET: return Refresh(kStopOffsetGroup);
    case IDC_CUT_COUNT: return Refresh(kCutCountGroup);
    case IDC_SHIFT: return Refresh(kShiftGroup);
    default: return kNotHandled;
    }
}

CommandResult ppStock::Refresh(unsigned groups)
{
    m_staleGroups |= groups;
    return kHandled;
}
