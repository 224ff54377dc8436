// The texts of the family's UI object.
#pragma once

#define IDS_FILE_NAME_LENGTH 4450
#define IDS_FILE_NAME_INVALID 4451

#define IDS_LOCATION_FLASH 7430
#define IDS_LOCATION_MEMORY 7431
#define IDS_LOCATION_CARD 7432
