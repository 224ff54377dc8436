// What the two pages of the network set-up sheet edit together.
#pragma once

#include "foundation/string.h"

// The network settings page publishes one around the sheet. Each page loads and stores its own fields.
struct NetworkSetupRecord {
    static constexpr const char* kName = "NetworkSetup";

    // The connection page's
    int TcpPort = 0;
    int Retries = 0;
    int Timeout = 0;  // milliseconds

    // The advanced page's. The connection page follows TcpDisabled, so the publisher fills that one in.
    bool TcpDisabled = false;
    bool OverridesAddress = false;
    OString ServerAddress;
};
