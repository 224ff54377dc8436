// The controls and texts of the network set-up sheet's connection page.
#pragma once

#define IDC_TCP_PORT 754
#define IDC_CONNECTION_RETRIES 755
#define IDC_CONNECTION_TIMEOUT 756
#define IDC_TCP_PORT_LABEL 763
#define IDC_CONNECTION_RETRIES_LABEL 764
#define IDC_CONNECTION_TIMEOUT_LABEL 765
#define IDC_CONNECTION_REPORT 770

#define IDS_CLIENT 599
