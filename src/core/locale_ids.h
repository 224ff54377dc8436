// The unit names with which lengths, resolutions and speeds are written.
#pragma once

#define IDS_UNIT_CENTIMETRES 471
#define IDS_UNIT_DOTS_PER_INCH 472
#define IDS_UNIT_DOTS_PER_MILLIMETRE 473
#define IDS_UNIT_INCHES 479
#define IDS_UNIT_MILS 481
#define IDS_UNIT_MILLIMETRES 482
#define IDS_UNIT_PER_SECOND 484
