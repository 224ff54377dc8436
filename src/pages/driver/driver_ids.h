// The texts that the driver settings pages and the information report share.
#pragma once

#define IDS_CANNOT_WRITE_FILE 2196  // "%1" stands for the path

#define IDS_TRACKING_LEFT 511
#define IDS_TRACKING_CENTER 512
#define IDS_TRACKING_RIGHT 513

// The connection to the port monitor: labels
#define IDS_NETWORK_SETTINGS 2101
#define IDS_LABEL_STATUS 2025
#define IDS_LABEL_SHARE_NAME 2054
#define IDS_LABEL_TCP_PORT 2097
#define IDS_LABEL_MONITOR_VERSION 2102
#define IDS_LABEL_CONNECTION 2103
#define IDS_LABEL_NETWORK_ROLE 2104
#define IDS_LABEL_SERVER_NAME 2105
#define IDS_LABEL_SERVER_ADDRESS 2106
#define IDS_LABEL_SERVER_SYSTEM 2107
#define IDS_LABEL_WINSOCK 2108

// The connection to the port monitor: values
#define IDS_MONITOR_RUNNING 135
#define IDS_MONITOR_NOT_RESPONDING 136
#define IDS_CONNECTION_NETWORK 160
#define IDS_CONNECTION_LOCAL 161
#define IDS_NOT_CONNECTED 162
#define IDS_NOT_INSTALLED 163
#define IDS_SERVER 598
