// The controls of the dialog that asks for one line of text.
#pragma once

#define IDC_REQUEST_VALUE 878
#define IDC_REQUEST_PROMPT 879
