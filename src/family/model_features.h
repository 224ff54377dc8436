// What a Norvik model can do, from the family's "~" keys in its model data. A missing key means "no".
#pragma once

#include "foundation/string_array.h"

#include <cstdint>
#include <vector>

class PrinterModel;

// The generation of the KEVO command language. A model may be neither.
[[nodiscard]] bool IsKevo1(const PrinterModel& model);
[[nodiscard]] bool IsKevo2(const PrinterModel& model);

[[nodiscard]] bool SupportsDirectThermal(const PrinterModel& model);
[[nodiscard]] bool SupportsThermalTransfer(const PrinterModel& model);

[[nodiscard]] bool HasGapSensor(const PrinterModel& model);
[[nodiscard]] bool HasMarkSensor(const PrinterModel& model);
[[nodiscard]] bool HasCutter(const PrinterModel& model);
[[nodiscard]] bool HasPartialCut(const PrinterModel& model);
[[nodiscard]] bool HasShiftCommand(const PrinterModel& model);
[[nodiscard]] bool HasDiagnosticCommand(const PrinterModel& model);

// Micrometres per second. The model data writes "4 in/sec", "100 mm/sec" or, for inches, "4/sec"; all else is 0.
[[nodiscard]] int32_t GetDefaultPrintSpeed(const PrinterModel& model);
[[nodiscard]] std::vector<int32_t> GetPrintSpeeds(const PrinterModel& model);

// The first and the last of the print speeds; the default speed when there are none.
[[nodiscard]] int32_t GetMinimumPrintSpeed(const PrinterModel& model);
[[nodiscard]] int32_t GetMaximumPrintSpeed(const PrinterModel& model);

// The printer's drives that take downloads.
[[nodiscard]] OStringArray GetDownloadDrives(const PrinterModel& model);
