// The texts that the details panes of the Fonts page and of the optional-font dialog share.
#pragma once

#define IDS_FONT_BITMAP 442
#define IDS_FONT_SCALABLE 477

#define IDS_LABEL_FILE_NAME 445
#define IDS_LABEL_LOCATION 446
#define IDS_LABEL_FONT_ID 470
