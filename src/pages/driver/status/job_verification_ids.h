// The controls of the job verification page.
#pragma once

#define IDC_VERIFY_PAGE 630
#define IDC_VERIFY_JOB 862
