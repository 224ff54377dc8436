// The controls of the printer options dialog.
#pragma once

#define IDC_KEEP_PAGE_SIZE 1081
#define IDC_KEEP_PAGE_SIZE_NOTE 1114
