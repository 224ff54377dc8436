// The blocks of a settings document that no list writes for itself:
//
//     <preset default='true'>     <network>                      <security>
//     Data=WkxJQu...              [NETWORK:]                     [SECURITY:]
//     </preset>                   "TCP Port"=dword:00001810      "Local Access Level"=dword:00000001
//                                 </network>                     </security>
//
// Each reader scans the whole file and applies every complete block at once.
#pragma once

class OFile;
class prtui;

// What a reader made of the file's blocks.
enum class BlocksRead {
    None,
    Stored,
    NotStored,  // at least one was read, and the registry refused some of what they hold
};

// The current device mode. Reading also makes it the user's default.
void WriteDefaultPresetSection(const prtui& printer, OFile& file);
BlocksRead ReadDefaultPresetSections(prtui& printer, OFile& file);

// This computer's keys, also for a print server's printer. A writer gives false, and writes nothing, for a key without
// values. A block replaces its own key and can reach no other.
bool WriteNetworkSection(const prtui& printer, OFile& file);
bool WriteSecuritySection(const prtui& printer, OFile& file);
BlocksRead ReadNetworkSections(prtui& printer, OFile& file);
BlocksRead ReadSecuritySections(const prtui& printer, OFile& file);

// Has this computer's port monitor listen anew when the printer's TCP port is no longer the given one.
void RestartNetworkIfPortChanged(prtui& printer, int formerPort);
