// The control and the text of the dithering setup dialog.
#pragma once

#define IDC_DITHER_VARIANT 545

#define IDS_PATTERN_SUFFIX 4156
