// The controls of the Driver Options page.
#pragma once

#define IDC_COPIES 315
#define IDC_DRIVER_OPTION 499
#define IDC_OPTION_LENGTH_LABEL 500
#define IDC_OPTION_LENGTH 501
#define IDC_DISABLE_COPIES_LIMIT 509
#define IDC_DISABLE_USER_SIZES 1007
