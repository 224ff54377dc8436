// The controls and commands of the development sheet's performance page.
#pragma once

#define IDC_PERFORMANCE_TOOLS 668
#define IDC_PERFORMANCE_RESULTS 693
#define IDC_RENDERER_TESTS 727
#define IDC_PRINTING_TESTS 728

// One for each of the rendering library's tests, in its order
#define IDM_FIRST_RENDERER_TEST 134
#define IDM_LAST_RENDERER_TEST 139

#define IDM_TIME_CREATE_CONTEXT 142
#define IDM_TIME_DELETE_CONTEXT 144
#define IDM_RESET_MODEL_DATA 145
#define IDM_CLEAR_RESULTS 146
#define IDM_TIME_EMPTY_JOB 155
#define IDM_TIME_TEXT_JOB 156
