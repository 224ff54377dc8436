// Where tests find the project's files and put their own.
#pragma once

#include "common/picture.h"

#include <filesystem>
#include <string>

[[nodiscard]] std::filesystem::path ProjectFolder();
// The driver package that this build made.
[[nodiscard]] std::filesystem::path PackageFolder();
// The folder of the test programs.
[[nodiscard]] std::filesystem::path ProgramFolder();

// A folder in the prefix that is empty when a test first asks for it.
[[nodiscard]] std::filesystem::path ScratchFolder();

// Leaves an existing, empty folder, but for files that are in use.
void EmptyFolder(const std::filesystem::path& folder);

// Writes build/screenshots/NAME.png, for a person to look at.
void SaveScreenshot(const Picture& picture, const std::string& name);
void SaveScreenshot(HWND window, const std::string& name);
