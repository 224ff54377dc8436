// The string numbers of samples.rc.
#pragma once

#define IDS_DEFINED_TWICE 1
#define IDS_WITHOUT_TEXT 2
