// The controls and texts of the dialog that sends a typed command.
#pragma once

#define IDC_SAVE_REPLY 618
#define IDC_CLEAR_REPLY 619
#define IDC_SEND 772
#define IDC_SEND_AND_RECEIVE 775
#define IDC_VIEW_HEXADECIMAL 776
#define IDC_VIEW_TEXT 777
#define IDC_VIEW_UTF8 778
#define IDC_REPLY 779
#define IDC_REPLY_GROUP 780
#define IDC_COMMAND_GROUP 781
#define IDC_COMMAND 782

#define IDS_PRINTER_COMMAND_QUERY 551
#define IDS_HISTORY_PRINTER_REPLY 2320
