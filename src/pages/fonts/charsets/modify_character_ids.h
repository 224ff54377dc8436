// The dialog that replaces one character of an encoding table, and the menu command that opens it.
#pragma once

#define IDC_CHARACTER_CODE 834
#define IDC_CHARACTER 835
#define IDC_DECIMAL 836
#define IDC_HEXADECIMAL 837

#define IDM_MODIFY_CHARACTER 40028
