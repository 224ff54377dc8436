// The controls of the About page.
#pragma once

#define IDC_EDITION_PICTURE 765
#define IDC_MAKER_PICTURE 766
#define IDC_LICENSE 767
#define IDC_INFORMATION 768
