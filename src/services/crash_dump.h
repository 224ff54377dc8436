// Crash dumps of this process.
#pragma once

#include "foundation/string.h"
#include "platform/fault_guard.h"

#include <optional>

// Writes the first free one of "cvcrash_0000.dmp" to "cvcrash_9999.dmp" in the "Corvane" folder of the user's temporary
// folder, and returns its full name. Nothing when no dump could be written. Earlier dumps are never touched.
// A folder that is made gets an access list for the process's user, the system and the administrators only; an
// existing one is used only when it is a directory, not a link, and one of them owns it.
[[nodiscard]] std::optional<OString> WriteMiniDump(StructuredException cause);
