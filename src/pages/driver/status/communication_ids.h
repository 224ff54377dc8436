// The controls of the status monitoring sheet's communication page.
#pragma once

#define IDC_RESPONSE_TIMEOUT 631
#define IDC_IDLE_INTERVAL 632
#define IDC_ACTIVE_INTERVAL 633
#define IDC_SEND_TIMEOUT 634
#define IDC_ACTIVE_INTERVAL_LABEL 864
#define IDC_IDLE_INTERVAL_LABEL 865
#define IDC_ACTIVE_INTERVAL_UNIT 870
#define IDC_IDLE_INTERVAL_UNIT 871
#define IDC_POLLING_GROUP 872
