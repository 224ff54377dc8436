// The controls, commands and texts of the User Commands page.
#pragma once

#define IDC_COMMAND_SLOTS 493
#define IDC_COMMAND_TEXT 494
#define IDC_FUNCTION_CHARACTER 622
#define IDC_INSERT 666

#define IDM_INSERT_FILE 115
#define IDM_INSERT_CONTROL 4900  // plus the code, 0 to 31
#define IDM_INSERT_DEL 4932

#define IDS_START_OF_JOB 462
#define IDS_END_OF_JOB 463
#define IDS_START_OF_PAGE 464
#define IDS_END_OF_PAGE 465
