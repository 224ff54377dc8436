// The options pages of a log, beside the controls of pages/tools/logging/log_file_ids.h.
#pragma once

#define IDC_EMPTY_FIELDS 929
#define IDC_HEADER_RECORD 932
#define IDC_DATA_OFFSET 934
#define IDC_PAD_NAME 981
