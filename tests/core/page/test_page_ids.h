// The controls of the test templates.
#pragma once

#define IDC_TEST_COPIES 101
#define IDC_TEST_CHECK 102
#define IDC_TEST_LIST 103
#define IDC_TEST_NOTES 104
#define IDC_TEST_PREVIEW 105
#define IDC_TEST_BUTTON 106
#define IDC_TEST_MISSING 999
