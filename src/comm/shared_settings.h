// Keeps the user's mirror of a print server's settings in step with the server.
#pragma once

#include "comm/port_monitor_state.h"

// Both do nothing for a printer of this computer, while the exchange is blocked (SetShadowBlocked) and when the
// configuration is not shared; that counts as success.

// Fetches the keys that differ on the server into the mirror. For any printer whose driver data the user cannot write,
// it first asks the monitor to lift that restriction. False only when the monitor does not tell its state.
bool RequestSharedSettings(PortMonitorState& monitor);

// Sends the keys that changed in the mirror. False when they did not arrive; the next update then sends them again.
bool UpdateSharedSettings(PortMonitorState& monitor);
