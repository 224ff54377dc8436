// The controls of the screen-font chooser.
#pragma once

#define IDC_SCREEN_FONT_SAMPLE 362
#define IDC_SCREEN_FONT_FACE 849
#define IDC_SCREEN_FONT_STYLE 1137
#define IDC_SCREEN_FONT_ZOOM 2009
