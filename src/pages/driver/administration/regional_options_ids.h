// The controls and texts of the regional options page.
#pragma once

#define IDC_LANGUAGE 351
#define IDC_MEASUREMENT_SYSTEM 397
#define IDC_WINDOWS_REGIONAL_OPTIONS 740

#define IDS_SAME_AS_WINDOWS 457
#define IDS_MEASURE_IN_INCHES 458
#define IDS_MEASURE_IN_MILLIMETRES 459
#define IDS_MEASURE_IN_CENTIMETRES 460
