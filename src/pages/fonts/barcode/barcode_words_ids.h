// The names of bar-code options that the information report shows too.
#pragma once

#define IDS_AUTOMATIC 1600
#define IDS_MANUAL 1992

#define IDS_CODE128_SET_A 1661
#define IDS_CODE128_SET_B 1662
#define IDS_CODE128_SET_C 1663
#define IDS_CODE128_AUTOMATIC_A 1664

#define IDS_AZTEC_COMPACT 1761
#define IDS_AZTEC_FULL_RANGE 1762

// One name for each of the seven type bits of RssCaps, in their order
#define IDS_FIRST_RSS_TYPE 1781
#define IDS_COMPOSITE_CODE128_CC_AB 1791
#define IDS_COMPOSITE_CODE128_CC_C 1792
