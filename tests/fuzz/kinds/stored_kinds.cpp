// What others keep for the driver: applications' device modes, the archives with their texts, and the registry.
#include "fuzz/kinds/kinds.h"

#include "common/text.h"
#include "fuzz/engine/companions.h"
#include "fuzz/engine/guarded_heap.h"
#include "fuzz/kinds/furnished_printers.h"
#include "fuzz/kinds/uses.h"
#include "model/model_data_storage.h"
#include "platform/printer_driver.h"
#include "services/resource_cache.h"
#include "support/stored_bytes.h"
#include "support/test_archive.h"
#include "support/test_files.h"

#include <stdexcept>

namespace {

// ---- Device modes

constexpr char kDevMode[] = "devmode";
// The fields before dmFields take 72 bytes and include dmSize and dmDriverExtra, so a record of
// this length can at least state its own size.
constexpr size_t kSizeFieldsEnd = offsetof(DEVMODEW, dmFields);

// Gives three cases for each printer: its own device mode, the same one handed to the label
// printer, and one with a custom paper size.
std::vector<FuzzCase> MakeDevModes()
{
    std::vector<FuzzCase> samples;
    for (const PrinterSetup& printer : kSamplePrinters) {
        const std::string devMode = MergedDevMode(printer.Name);
        samples.push_back({printer.Name, {{kDevMode, devMode}}});
        samples.push_back({kLabel1.Name, {{kDevMode, devMode}}});

        DEVMODEW custom = RecordFrom<DEVMODEW>(devMode);
        // An application's change counts only for the fields flagged here. DMPAPER_USER refers to
        // the width and length, which keep their merged values. The driver's private bytes after
        // the public structure are carried over unchanged.
        custom.dmFields = DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_COPIES | DM_ORIENTATION | DM_PRINTQUALITY;
        custom.dmPaperSize = DMPAPER_USER;
        samples.push_back({printer.Name, {{kDevMode, BytesOf(custom) + devMode.substr(sizeof custom)}}});
    }
    return samples;
}

// Nothing else tells the driver how much there is, so even a hostile caller's record is as long as it claims.
GuardedBytes AsCallersRecord(const std::string& bytes)
{
    // Both sizes are 16-bit, so their sum cannot overflow. A record that claims 10 bytes and no
    // extra still gets 72, while one that claims 221 is rounded up to 224, the next multiple of
    // the structure's alignment of 4.
    const auto claimed = RecordFrom<DEVMODEW>(bytes);
    const size_t size = std::max<size_t>(claimed.dmSize + claimed.dmDriverExtra, kSizeFieldsEnd);
    return GuardedBytes(Padded(bytes, (size + alignof(DEVMODEW) - 1) / alignof(DEVMODEW) * alignof(DEVMODEW)));
}

// Takes the name by value because the driver's entry point wants a pointer to writable text.
bool Convert(std::wstring printer, DEVMODEW* input, DWORD mode)
{
    // The output record tells the driver, through its version and size, what form to convert to,
    // so it is filled in before the call.
    const std::string target = BytesOf(DEVMODEW{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof(DEVMODEW)});
    const auto convert = [&](LONG& size) {
        GuardedBytes output(Padded(target, (size + alignof(DEVMODEW) - 1) / alignof(DEVMODEW) * alignof(DEVMODEW)));
        return DrvConvertDevMode(printer.data(), input, reinterpret_cast<DEVMODEW*>(output.Data()), &size, mode);
    };
    LONG size = sizeof(DEVMODEW);
    // The first call offers room for the public structure alone. If that is too little, the driver
    // fails and puts the size it needs in `size`, and the second call brings a fresh buffer of
    // that size.
    return convert(size) || convert(size);
}

// Passes one damaged record through the driver's uses of a caller's device mode: capabilities,
// merging, comparison, conversion and, with a click seed, the preferences sheet. The result tells
// only whether both conversions succeeded.
bool RunDevMode(const FuzzCase& fuzzCase)
{
    GuardedBytes record = AsCallersRecord(fuzzCase.Parts.at(kDevMode));
    const auto input = reinterpret_cast<DEVMODEW*>(record.Data());
    std::wstring name = fuzzCase.Printer;

    DrvDeviceCapabilities(nullptr, name.data(), DC_EXTRA, nullptr, input);
    GuardedBytes merged(MergedDevMode(name, input));
    const DevModeBuffer mergedDevMode(reinterpret_cast<DEVMODEW*>(merged.Data()));
    std::ignore = mergedDevMode.IsSameSettings(DevModeBuffer(input));
    const bool converted = Convert(name, input, CDM_CONVERT) && Convert(name, input, CDM_CONVERT351);

    // As when a caller takes the sheet's result in the record that it gave.
    GuardedBytes inAndOut = record;
    const std::unique_ptr<PrinterModel> model = PrinterModel::Create(PrinterInfo(name));
    // The result is written to a copy of the record, so the layout merge and the sheet below still
    // get the record as it came.
    MergeDevMode(reinterpret_cast<DEVMODEW*>(inAndOut.Data()), mergedDevMode.Get(), *model);
    // Cleared only after the merge above, which takes the merged device mode with its flags, so
    // that the layout merge starts from a target with no field set.
    mergedDevMode.Get()->dmFields = 0;
    MergeDevModeLayout(mergedDevMode.Get(), input, *model);

    if (fuzzCase.ClickSeed) {
        const ScopeExit restore([&] { RestorePrinter(name); });
        const Companions companions;
        ShowPreferences(fuzzCase, input);
    }
    return converted;
}

// ---- Archives

constexpr char kArchive[] = "archive";
constexpr const char* kArchiveFiles[] = {"cv#base.ddz", "cv#nor.ddz"};

bool IsPropertyText(const std::string& entry)
{
    return entry.ends_with(".d");
}

// The installed ones are nearly all packed data, so a small one gives the headers their share of the damage.
std::vector<FuzzCase> MakeArchives()
{
    const std::filesystem::path small = ScratchFolder() / "small.ddz";
    // RunArchive asks for this entry, section and value by name, so they must change together. The
    // second text starts with a UTF-8 byte order mark and has a += line, to cover those forms too.
    WriteTestArchive(small, {{"Model.d", "[KEVO2]\r\nCopies.Limit=9\r\n"}, {"OEM.d", "\xEF\xBB\xBF[CV]\r\nA+=1\r\n"}});
    const FuzzCase smallCase{kLabel1.Name, {{kArchive, ReadBytes(small)}}};
    return {
        smallCase, smallCase, smallCase, {kLabel1.Name, {{kArchive, ReadBytes(PackageFolder() / kArchiveFiles[1])}}}};
}

// Opens the damaged archive as a resource file and reads it in three ways: each entry by its
// listed name, extraction to a file, and a lookup through a data set.
bool RunArchive(const FuzzCase& fuzzCase)
{
    OResourceFile archive({OString(ScratchFileWith(fuzzCase.Parts.at(kArchive)).wstring())});
    bool extracted = false;
    // The |= does not stop at the first success, so the entries after it are unpacked too.
    for (const OString& name : archive.GetResourceNames())
        extracted |= archive.FindLines(name) != nullptr;
    archive.ExtractToFile("Model.d", (ScratchFolder() / "extracted").wstring(), OResourceFile::kOnlyIfNewer);

    ODataSet data;
    // The data set is given a pointer to the archive; as it is declared later, it is destroyed
    // first.
    data.SetArchive(&archive);
    data.SplitKey("Model:KEVO2");
    std::ignore = data.GetInt("Copies.Limit", 0);
    return extracted;
}

// ---- Property texts

const ArchiveEntries& PackagedEntries(const std::string& archive)
{
    // Reads each packaged archive once, from the package folder and not from the installed one
    // that InstallPropertyTexts overwrites, so each case starts from undamaged entries. References
    // into the map stay valid when another archive is added.
    static std::map<std::string, ArchiveEntries> archives;
    if (!archives.contains(archive))
        archives[archive] = ReadTestArchive(PackageFolder() / archive);
    return archives[archive];
}

// The texts of both archives share one map, so a name must not occur in both. Each sample printer
// then gets the same full set.
std::vector<FuzzCase> MakePropertyTexts()
{
    FuzzCase sample;
    for (const char* archive : kArchiveFiles) {
        for (const auto& [name, content] : PackagedEntries(archive)) {
            if (IsPropertyText(name))
                sample.Parts[name] = content;
        }
    }
    std::vector<FuzzCase> samples;
    for (const PrinterSetup& printer : kSamplePrinters)
        samples.push_back({printer.Name, sample.Parts});
    return samples;
}

// Rebuilds both installed archives with the case's texts in place of the packaged ones and the
// other entries as they were. A case must hold each property text, as `at` throws for a missing
// one.
void InstallPropertyTexts(const std::map<std::string, std::string>& texts)
{
    // Goes before the writing, so that later queries load the new texts instead of ones that are
    // already in memory.
    DestroyResourceCache();
    for (const char* archive : kArchiveFiles) {
        ArchiveEntries entries = PackagedEntries(archive);
        for (auto& [name, content] : entries)
            content = IsPropertyText(name) ? texts.at(name) : content;
        WriteTestArchive(InstalledDriverFolder() / archive, entries);
    }
}

// The results don't matter, only that the queries get through. Names that the model lists are
// given back to it, so a damaged list also leads to lookups under damaged names.
void QueryModelTables(const PrinterModel& model)
{
    std::ignore = model.GetDriverInfo();
    std::ignore = model.ManufacturerInfo();
    std::ignore = model.GetCapabilitiesData();
    std::ignore = model.RfidCapabilities();
    std::ignore = model.GetCharacterSets();
    for (const OString& encoding : model.GetAvailableEncodings())
        std::ignore = model.GetEncodingDescription(encoding);
    for (const OString& group : model.GetFontGroups())
        std::ignore = model.GetFontGroup(group);
    for (const OString& provider : model.GetFontProviders()) {
        for (const OString& font : model.GetFontOptionKeys(provider))
            std::ignore = model.GetFontOption(provider, font, "Description");
    }
}

bool RunPropertyTexts(const FuzzCase& fuzzCase)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    InstallPropertyTexts(fuzzCase.Parts);
    const Companions companions;
    // The stored specifications would hide the model's, and so would the initial device mode its defaults.
    (RegistryKey::PrinterData(fuzzCase.Printer) / L"Settings").Delete();
    RegistryKey::PrinterData(fuzzCase.Printer).DeleteValue(L"Initial DevMode");

    // Created only after the archives are replaced and the stored settings removed, so that its
    // answers come from the case's texts.
    const std::unique_ptr<PrinterModel> model = PrinterModel::Create(PrinterInfo(fuzzCase.Printer));
    model->ResetModelRegistry();
    QueryModelTables(*model);
    // Furnishing brings the stored specifications back, so they are deleted again before the
    // second reset. The first round has queried the model without the furnished settings, and this
    // one uses it with them.
    FurnishPrinter(fuzzCase.Printer);
    (RegistryKey::PrinterData(fuzzCase.Printer) / L"Settings").Delete();
    model->ResetModelRegistry();
    UseStoredSettings(fuzzCase);
    return model->GetResolutionX() > 0;
}

// ---- Registry values. A part is named "KEY|VALUE" and holds the type, then the data.

constexpr char kValueSeparator = '|';

// The spooler's own values are not the driver's to read.
bool IsDriversKey(const std::wstring& key)
{
    return key.find(L"\\Corvane\\Drivers") != key.npos || key.find(L"\\PrinterDriverData") != key.npos;
}

std::vector<FuzzCase> MakeRegistryValues()
{
    std::vector<FuzzCase> samples;
    for (const PrinterSetup& printer : kSamplePrinters) {
        FuzzCase& sample = samples.emplace_back(FuzzCase{printer.Name});
        for (const auto& [key, values] : FurnishedSettings(printer.Name).Keys) {
            if (!IsDriversKey(key))
                continue;
            // A DWORD value of 4 becomes eight bytes: 04 00 00 00 for the type REG_DWORD, then 04
            // 00 00 00 for the data. Damage can thus change the type as well as the data.
            for (const auto& [name, value] : values)
                sample.Parts[ToUtf8(key) + kValueSeparator + ToUtf8(name)] = BytesOf(value.Type) + value.Data;
        }
    }
    return samples;
}

bool RunRegistryValues(const FuzzCase& fuzzCase)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    const Companions companions;
    for (const auto& [path, bytes] : fuzzCase.Parts) {
        // The first separator counts, so a value's name may contain one but a key's path must not.
        const size_t separator = path.find(kValueSeparator);
        const RegistryKey key = KeyNamed(FromUtf8(path.substr(0, separator)));
        const std::wstring name = FromUtf8(path.substr(separator + 1));
        // With fewer than four bytes there is no type left. The value is deleted, so that the case
        // runs without it and not with the furnished one.
        if (bytes.size() < sizeof(DWORD)) {
            key.DeleteValue(name);
            continue;
        }
        // The registry itself refuses some damaged values, such as a text of an odd size; those never reach the driver.
        try {
            key.Set(name, {RecordFrom<DWORD>(bytes), bytes.substr(sizeof(DWORD))});
        } catch (const std::runtime_error&) {
            key.DeleteValue(name);
        }
    }
    // Data kept in memory from before would hide the values just written, so it is dropped after
    // the writing and before the first use.
    PrinterModelDataStorage::Instance().Clear();

    UseStoredSettings(fuzzCase);
    const std::unique_ptr<prtui> ui = OpenPrinterUI(fuzzCase.Printer);
    QueryModelTables(ui->GetModel());
    // Saving straight after loading sends the damaged values back through the driver's own
    // writing; the printer is restored afterwards.
    ui->LoadSettings();
    ui->SaveSettings();
    return true;
}

}  // namespace

const FuzzKind kDevModeKind{"devmode", MakeDevModes, RunDevMode, 100, 100, {4 * kMegabyte, 32, 3'000, 20'000}};
// No slow cases are asked for, as RunArchive does not look at the click seed.
const FuzzKind kArchiveKind{"archive", MakeArchives, RunArchive, 200, 0, {4 * kMegabyte, 32, 3'000, 3'000}};
const FuzzKind kPropertyTextKind{
    "property", MakePropertyTexts, RunPropertyTexts, 2, 6, {4 * kMegabyte, 32, 8'000, 20'000}};
const FuzzKind kRegistryKind{
    "registry", MakeRegistryValues, RunRegistryValues, 3, 3, {4 * kMegabyte, 32, 8'000, 20'000}};
