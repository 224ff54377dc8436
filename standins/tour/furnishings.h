// What the tour gives a printer beforehand, and the names by which it finds it again.
#pragma once

#include "tour/tour.h"

#include <filesystem>

namespace Furnishing {

void AddPreset(const Tour& tour);
void AddFonts(const Tour& tour);
// Files on the printer's drives, cached objects, and recordings of printer code.
void AddFiles(const Tour& tour);

[[nodiscard]] std::filesystem::path RecordingsFolder();

inline constexpr wchar_t kPreset[] = L"Parcel Labels";
inline constexpr wchar_t kBarCodeFont[] = L"Tracking Number";
inline constexpr wchar_t kCodablockFont[] = L"Lab Sample";
inline constexpr wchar_t kRfidFont[] = L"Pallet Tag";
inline constexpr wchar_t kAlias[] = L"Address Line";
inline constexpr wchar_t kSubstitutedFont[] = L"Liberation Serif";
// Installed wherever the project builds.
inline constexpr wchar_t kWindowsFont[] = L"Liberation Sans";

}  // namespace Furnishing
