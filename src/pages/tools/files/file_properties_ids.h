// The controls and texts of the property pages of files and of drives.
#pragma once

#define IDC_ENTRY_TYPE 901

#define IDC_FILE_LOCATION 806
#define IDC_FILE_READ_ONLY 896
#define IDC_FILE_HIDDEN 897
#define IDC_FILE_SIZE 900
#define IDC_FILE_ICON 911
#define IDC_FILE_NAME 1176

#define IDC_DISK_TOTAL 890
#define IDC_DISK_USED 892
#define IDC_DISK_FREE 894
#define IDC_DISK_NAME 908
#define IDC_DISK_ICON 910

#define IDS_SEVERAL_FILE_TYPES 2327
#define IDS_ONE_FOLDER 2530
#define IDS_FOLDER_COUNT 2531
#define IDS_ONE_FILE 2532
#define IDS_FILE_COUNT 2533
#define IDS_DISK_READ_ONLY 2543
#define IDS_BYTE_COUNT 2544
