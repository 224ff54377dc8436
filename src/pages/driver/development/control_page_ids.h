// The controls and commands of the development sheet's control page.
#pragma once

#define IDC_DEVELOPMENT_SWITCHES 692

#define IDM_ENUMERATE_PFM_NAMES 149
#define IDM_CACHE_MODEL_DATA 152
