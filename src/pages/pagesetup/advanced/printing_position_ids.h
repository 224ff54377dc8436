// The controls of the Printing Position page.
#pragma once

#define IDC_DEFAULT_ORIENTATION 993
#define IDC_HORIZONTAL_OFFSET 994
#define IDC_VERTICAL_OFFSET 995
