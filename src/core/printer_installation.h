// What a new printer, or a new connection to one, needs on this computer.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

class ORegistry;
struct OSystemVersion;

struct InstallOptions {
    bool Connection = false;  // the settings belong to a print server, which must not get our defaults
    bool NoUi = false;
};

// Writes the printer's default settings, places and announces the companion files, and starts the status monitor.
// A companion that the model's archives lack is skipped.
void InstallPrinterFiles(HANDLE printer, InstallOptions options);

// Lets only administrators and the system change "SECURITY:" and the network settings of this computer's printers and
// connections ("LOCAL:Network", with "NETWORK:" below it), and makes the administrators their owner. The keys are made
// when missing. Leaves the keys of a store that keeps them elsewhere alone.
void SecureProtectedKeys(const ORegistry& store);

// Has the automation library's network companion started at every logon.
void RegisterRunKeyEntry();

// Windows has a firewall from 5.1 with service pack 2 on.
[[nodiscard]] bool HasFirewall(const OSystemVersion& system);
// Lets other computers reach the port monitor's listener. Does not wait; does nothing unless "NETWORK:TCP Port" is
// unset or a number from 1 to 65535.
void OpenFirewallPort(const OString& printerName);
