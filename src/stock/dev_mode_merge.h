// Taking the settings of an application's device mode into one of the driver's. A null argument changes nothing.
#pragma once

#include "platform/win32.h"

class PrinterModel;

// Takes every field that the source flags, the halftone block and the family data, then validates. Resolution and
// colour are taken only from the same printer's device mode, family data only from the same model's.
void MergeDevMode(DEVMODEW* target, const DEVMODEW* source, const PrinterModel& model);

// Takes only orientation, mirroring, paper, scale, copies and collation, then validates.
void MergeDevModeLayout(DEVMODEW* target, const DEVMODEW* source, const PrinterModel& model);

// Takes the numeric fields and the family data of an ANSI device mode, unvalidated.
void ConvertDevModeFromAnsi(DEVMODEW* target, const DEVMODEA* source);
