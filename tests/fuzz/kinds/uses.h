// What applications and people do with a printer, whatever it has been given before.
#pragma once

#include "fuzz/engine/fuzz_case.h"
#include "platform/win32.h"

#include <initializer_list>
#include <string>

// Asks for every capability, each list into a buffer of just the size that the driver announced.
void QueryCapabilities(const std::wstring& printer, DEVMODEW* devMode = nullptr);
// The device mode that an application gets for its own, which may be null.
std::string MergedDevMode(const std::wstring& printer, DEVMODEW* input = nullptr);

// These three do nothing for a case without pages, and need the Companions otherwise.
void ShowPreferences(const FuzzCase& fuzzCase, DEVMODEW* input = nullptr);
void ShowProperties(const FuzzCase& fuzzCase);
// Runs those of the actions that are available.
void RunActions(const FuzzCase& fuzzCase, std::initializer_list<int> actions);

// All of the above, and an export. Needs the Companions.
void UseStoredSettings(const FuzzCase& fuzzCase);
