// The controls of the dialog that deletes a printer file by name.
#pragma once

#define IDC_DELETE_FILE_DRIVE 1075
#define IDC_DELETE_FILE_NAME 1077
