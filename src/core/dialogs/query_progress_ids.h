// The controls and texts of the query progress dialog.
#pragma once

#define IDC_REQUEST_NAME 873
#define IDC_PROGRESS_TEXT 1009
#define IDC_PROGRESS_BAR 1012
#define IDC_CANCEL_QUERY 1013

#define IDS_QUERY_FAILED 533
