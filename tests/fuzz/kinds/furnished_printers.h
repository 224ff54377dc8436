// The printers of the cases, with something of every kind in their settings, all stored by the driver itself.
#pragma once

#include "common/installation.h"
#include "core/prtui.h"
#include "fuzz/engine/registry_watch.h"

#include <filesystem>
#include <memory>
#include <string>

// Its port makes it a print server's printer.
inline const PrinterSetup kServedLabel{L"Served Label", kLabel1.Driver, LR"(\\localhost\queue)"};

// For an installed printer.
void FurnishPrinter(const std::wstring& printer);

// Takes what a printer holds now for what every case of it starts from. Before its first case: a case's changes kept
// here would outlast it, and would differ with the timing of its clicks.
void KeepFurnishedSettings(const std::wstring& printer);
// What a printer held when it was kept; an exception for one that never was.
[[nodiscard]] const StoredSettings& FurnishedSettings(const std::wstring& printer);
// Undoes a case: puts those settings back and has the driver forget what it derived from others.
void RestorePrinter(const std::wstring& printer);

[[nodiscard]] std::unique_ptr<prtui> OpenPrinterUI(const std::wstring& printer);
[[nodiscard]] std::filesystem::path ScratchFileWith(std::string_view bytes);
[[nodiscard]] std::string ExportedDocument(prtui& printer);
