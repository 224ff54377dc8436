// The controls of the colour adjustment dialog.
#pragma once

#define IDC_BRIGHTNESS 345
#define IDC_CONTRAST 346
#define IDC_BRIGHTNESS_VALUE 347
#define IDC_CONTRAST_VALUE 348
#define IDC_RED 349
#define IDC_GREEN 350
#define IDC_BLUE 351
#define IDC_RED_VALUE 352
#define IDC_GREEN_VALUE 353
#define IDC_BLUE_VALUE 354
#define IDC_MIRROR_PICTURE 544
#define IDC_FLIP_PICTURE 545
#define IDC_NEGATIVE_PICTURE 546
