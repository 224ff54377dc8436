// The controls of the status window options dialog.
#pragma once

#define IDC_ALWAYS_ON_TOP 860
#define IDC_HIDE_TITLE_BAR 861
