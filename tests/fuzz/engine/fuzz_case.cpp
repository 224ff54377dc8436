// A saved case is a ZIP archive of its parts, so that ordinary tools can take it apart.
#include "fuzz/engine/fuzz_case.h"

#include "common/text.h"
#include "support/test_archive.h"

namespace {

constexpr char kPrinterEntry[] = ".printer";
constexpr char kClickSeedEntry[] = ".clicks";

}  // namespace

void FuzzCase::Save(const std::filesystem::path& file) const
{
    ArchiveEntries entries = Parts;
    entries[kPrinterEntry] = ToUtf8(Printer);
    entries[kClickSeedEntry] = std::to_string(ClickSeed);
    std::filesystem::create_directories(file.parent_path());
    WriteTestArchive(file, entries);
}

FuzzCase FuzzCase::Load(const std::filesystem::path& file)
{
    ArchiveEntries entries = ReadTestArchive(file);
    FuzzCase loaded{.Printer = FromUtf8(entries.at(kPrinterEntry)),
                    .ClickSeed = static_cast<unsigned>(std::stoul(entries.at(kClickSeedEntry)))};
    entries.erase(kPrinterEntry);
    entries.erase(kClickSeedEntry);
    loaded.Parts = std::move(entries);
    return loaded;
}
