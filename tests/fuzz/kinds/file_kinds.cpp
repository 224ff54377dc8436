// Files that people choose: what can be imported, character sets and pictures.
#include "fuzz/kinds/kinds.h"

#include "common/text.h"
#include "core/settings_document.h"
#include "fonts/datafonts/barcode_font.h"
#include "fuzz/engine/companions.h"
#include "fuzz/engine/failure_watch.h"
#include "fuzz/engine/guarded_heap.h"
#include "fuzz/kinds/furnished_printers.h"
#include "fuzz/kinds/uses.h"
#include "pages/fonts/charsets/character_set_file.h"
#include "pages/pagesetup/bitmap_file.h"
#include "pages/pagesetup/graphics/sample_picture.h"
#include "stock/spot_color_settings.h"
#include "support/stored_bytes.h"
#include "support/test_files.h"

#include <algorithm>
#include <random>

namespace {

// The name of the only part that the cases made here have; each Run function looks its bytes up by
// it.
constexpr char kFile[] = "file";

FuzzCase FileCase(std::string bytes, const PrinterSetup& printer = kLabel1)
{
    return {printer.Name, {{kFile, std::move(bytes)}}};
}

// ---- Imports

template <std::string (*Write)(prtui&)>
std::vector<FuzzCase> FileOfEachPrinter()
{
    std::vector<FuzzCase> samples;
    // One file for each printer, since the lists that end up in it depend on the printer. The
    // opened prtui lives only until its file is written, so `Write` returns text of its own.
    for (const PrinterSetup& printer : kSamplePrinters)
        samples.push_back(FileCase(Write(*OpenPrinterUI(printer.Name)), printer));
    return samples;
}

std::string CountedText(const OString& text)
{
    // The length goes in front and no null follows: "Older" is written as the number 5 and five
    // letters, an empty text as the number 0 alone.
    return Longs({std::ssize(text.NarrowView())}) + text.NarrowStr();
}

// The driver only reads the three binary files, so they are put together from the records that it writes.
std::string WritePresetFile(prtui& ui)
{
    std::string file;
    for (const Preset& preset : ui.GetPresetList())
        file.append(AsText(preset.WriteRecord())) +=
            CountedText(preset.GetName()) + CountedText(preset.GetDescription());

    // One more preset in an older form: a narrow DEVMODEA in front of the private part that
    // belongs to a wide DEVMODEW. Only the copies are marked as set in the public part.
    DEVMODEA older{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof older, .dmFields = DM_COPIES};
    older.dmCopies = 2;
    // The private part starts right behind the wide public structure, so that structure's size is
    // cut off. What is left must match `dmDriverExtra`, which is how a reader knows the length.
    const std::string privatePart(AsText(DevModeBuffer(ui.GetDevMode()).GetBytes().subspan(sizeof(DEVMODEW))));
    older.dmDriverExtra = static_cast<WORD>(privatePart.size());
    const std::string devMode = BytesOf(older) + privatePart;
    // The number behind the tag counts both parts of the DEVMODE together; the name and an empty
    // description follow it.
    return file + "DM16" + Longs({std::ssize(devMode)}) + devMode + CountedText("Older") + CountedText("");
}

std::string WriteStockFile(prtui& ui)
{
    // All records have this one size, which the file states once at its start: the stock's data
    // and then CCHFORMNAME bytes for the name.
    constexpr int kRecordSize = sizeof(StockData) + CCHFORMNAME;
    std::string file = "SFM1" + Longs({kRecordSize});
    // The prefix gives the stocks other names than those the printer already has, so an import
    // meets them as new ones.
    for (const Stock& stock : ui.GetStockList())
        file += Padded(BytesOf(stock.GetData()) + "Old " + stock.GetName().NarrowStr(), kRecordSize);
    return file;
}

std::string WriteBarCodeFile(prtui& ui)
{
    std::string file = kBarCodeFontFileSignature + Longs({kBarCodeRecordSize});
    for (const DataFont& font : ui.GetDataFontList()) {
        // The list also holds data fonts that are no bar codes, and this format has no place for
        // them.
        if (font.IsBarCode())
            file += AsText(font.GetRecord());
    }
    return file;
}

constexpr wchar_t kSharedStocksKey[] = L"HKLM\\SOFTWARE\\Corvane\\Drivers\\Paper Sizes";
constexpr wchar_t kMailboxKey[] = L"HKLM\\SOFTWARE\\Corvane\\Drivers\\XPML";

// What an import may change by itself; the lists wait to be saved.
std::vector<std::wstring> KeysOfAnImport(const std::wstring& printer)
{
    const std::wstring data = PrinterDataKeyName(printer);
    // The printer's data key itself is not among them, so a value written straight into it during
    // the import fails the case. Save allows that whole key, because the lists are stored then.
    return {data + L"\\Settings", data + L"\\Security", data + L"\\Model",
            kSharedStocksKey,     kMailboxKey,          L"HKLM\\" + RegistryKey::LocalNetwork().Path()};
}

// ImportAndSave demands unchanged settings after a false answer, so this must be true whenever the
// import may have stored something.
bool TookAnything(const SettingsDocumentCounts& counts, const std::string& file)
{
    // The counts say nothing of a security block.
    return counts.Stocks || counts.Presets || counts.DataFonts || counts.AliasFonts || counts.Substitutions ||
           counts.DownloadedFonts || counts.OptionalFonts || counts.Options || counts.DefaultPreset || counts.Network ||
           file.find("</security>") != file.npos;
}

bool Import(prtui& ui, const FuzzCase& fuzzCase)
{
    const std::string& file = fuzzCase.Parts.at(kFile);
    // Covers the import alone and is gone before Save sets up its own fence with other keys.
    const RegistryFence fence(KeysOfAnImport(fuzzCase.Printer));
    return TookAnything(ImportDriverSettings(ui, ScratchFileWith(file).wstring(), SettingsSection::kAll), file);
}

void Save(prtui& ui, const std::wstring& printer)
{
    const RegistryFence fence({PrinterDataKeyName(printer), kSharedStocksKey});
    ui.SaveSettings();
}

bool ImportAndSave(const FuzzCase& fuzzCase)
{
    const std::unique_ptr<prtui> ui = OpenPrinterUI(fuzzCase.Printer);
    // Read after the prtui is opened, so that anything stored by opening it does not count as a
    // change by the import.
    const StoredSettings before = StoredSettings::Read(fuzzCase.Printer);
    const bool taken = Import(*ui, fuzzCase);
    // Saved after a refused import too: lists that it changed only in memory reach the registry
    // this way and show up in the comparison below.
    Save(*ui, fuzzCase.Printer);
    if (taken)
        return true;
    if (const std::wstring changed = before.FindDifference(StoredSettings::Read(fuzzCase.Printer)); !changed.empty())
        FailCase("a refused import changed " + ToUtf8(changed));
    return false;
}

// Takes the place of a prtui's lists in the quick way, where the readers run without an import. A
// reader fills only the lists that its format knows; the others stay empty.
struct Lists {
    StockList Stocks;
    PresetList Presets;
    DataFontList DataFonts;
    AliasFontList Aliases;
    DownloadedFontManager Downloaded;
    OptionalFontList Optional;
};

int ReadDocumentLists(OFile& file, const PrinterModel& model, Lists& lists)
{
    file.SetCodePage(kUtf8CodePage);
    // The sum is zero when nothing was read, which counts as refused. The language leaves open
    // which of these calls runs first, so none may rely on another's having run.
    return lists.Stocks.ReadText(file, model) + lists.Presets.ReadText(file, model) +
           lists.DataFonts.ReadBarCodeFonts(file, model) + lists.DataFonts.ReadRfidFonts(file, model) +
           lists.Aliases.ReadAliasTextRecords(file, model) + lists.Aliases.ReadSubstitutionTextRecords(file, model) +
           lists.Downloaded.ReadTextRecords(file, model) + lists.Optional.ReadTextRecords(file, model);
}

int ReadPresetFile(OFile& file, const PrinterModel& model, Lists& lists)
{
    return lists.Presets.ReadBinary(file, model);
}

// The model is not needed, but the parameter has to stay, since RunImport takes all readers with
// the same signature.
int ReadStockFile(OFile& file, const PrinterModel&, Lists& lists)
{
    return lists.Stocks.ReadBinary(file);
}

int ReadBarCodeFile(OFile& file, const PrinterModel& model, Lists& lists)
{
    return lists.DataFonts.ReadBarCodeFontFile(file, model);
}

void UseLists(Lists& lists, const PrinterModel& model)
{
    // What these calls return does not matter. They take the values that were read through the
    // code that would use them later, where a damaged one could do harm.
    DevModeBuffer devMode;
    devMode.CreateDefault(model);
    std::ignore = lists.Presets.FindForDevMode(devMode);
    for (const Stock* stock : lists.Stocks.GetFittingStocks()) {
        devMode.SetStock(*stock);
        std::ignore = lists.Stocks.FindNearestBySize(stock->Width, stock->Height);
    }
    for (const DataFont& font : lists.DataFonts) {
        // The check has to come before the cast, which by itself would accept any data font.
        if (font.IsBarCode())
            std::ignore = static_cast<const DataFont_BarCode&>(font).GetModuleWidthMils();
    }

    // Writing runs the damaged values through the text writers as well. The file is not read back.
    OFile file((ScratchFolder() / "lists.sds").wstring(), OFile::kWrite | OFile::kCreate);
    lists.Stocks.WriteText(file);
    lists.Presets.WriteText(file);
    lists.DataFonts.WriteBarCodeFonts(file);
    lists.DataFonts.WriteRfidFonts(file);
    lists.Aliases.WriteAliasTextRecords(file);
    lists.Aliases.WriteSubstitutionTextRecords(file);
    lists.Downloaded.WriteTextRecords(file);
    lists.Optional.WriteTextRecords(file);
}

// As the fonts page does for a font that the printer may hold, which sends the font's names to the printer.
void DeleteDownloadedFonts(const std::wstring& printer)
{
    // Opened anew, after the import has been saved and its own prtui is gone.
    const std::unique_ptr<prtui> ui = OpenPrinterUI(printer);
    for (const DownloadedFont& font : ui->GetDownloadedFontManager()) {
        // The status is asked first, so no document is started for a font that is not there, and
        // only a document that was started is ended.
        if (font.Status != DownloadedFontStatus::NotPresent && ui->StartFontDocument("Delete Font")) {
            std::ignore = ui->FontDownloadEscape(font.Info, FontDownloadCommand::Delete);
            ui->EndFontDocument();
        }
    }
}

bool ImportAndUse(const FuzzCase& fuzzCase)
{
    // Declared first and so run last, after the companions are gone, and also when a refused
    // import returns early.
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    const Companions companions;
    if (!ImportAndSave(fuzzCase))
        return false;
    UseStoredSettings(fuzzCase);
    DeleteDownloadedFonts(fuzzCase.Printer);
    return true;
}

// A whole import takes many times longer than its readers, so only one file in `ImportOneIn` gets one.
template <int (*Read)(OFile&, const PrinterModel&, Lists&), size_t ImportOneIn>
bool RunImport(const FuzzCase& fuzzCase)
{
    const std::string& bytes = fuzzCase.Parts.at(kFile);
    // The file's own bytes decide, not a random number, so a replayed case goes the same way as
    // before. With 3 for `ImportOneIn`, about a third of the quick cases get a whole import; a
    // click seed always asks for one.
    if (fuzzCase.ClickSeed || std::hash<std::string>()(bytes) % ImportOneIn == 0)
        return ImportAndUse(fuzzCase);

    const std::unique_ptr<PrinterModel> model = PrinterModel::Create(PrinterInfo(fuzzCase.Printer));
    // Only the stocks need the model to start with; the other lists start out empty.
    Lists lists{StockList(*model)};
    OFile file(ScratchFileWith(bytes).wstring(), OFile::kRead);
    const int count = Read(file, *model, lists);
    UseLists(lists, *model);
    return count > 0;
}

// ---- Documents that once failed

std::string DownloadedFontRecord(std::string_view fullName, std::string_view fields)
{
    return "<font type='Downloaded'>\nFontName=Liberation Serif\nType=TrueType\nFullName=" + std::string(fullName) +
           "\n" + std::string(fields) + "</font>\n";
}

// A packed text whose container announces as much as a deflate stream of its length could ever give, and whose
// stream is no deflate stream.
std::string OverclaimingPackedText(size_t streamLength)
{
    // Deflate cannot expand data further than this, so a check of the announced size against the
    // stream's length lets the text through. For 180 KB of stream, 184,320 bytes, it announces
    // 190,218,240 bytes.
    constexpr int64_t kMostDeflateRatio = 1032;
    // Seeded with the length, so the found case has the same bytes in each run.
    std::mt19937 random(streamLength);
    std::string stream(streamLength, '\0');
    std::ranges::generate(stream, [&] { return static_cast<char>(random()); });
    // The size after unpacking comes first, then the size of the stream. Base64 makes the whole
    // fit into one line of a font record.
    const std::string container =
        "ZLIB" + Longs({kMostDeflateRatio * static_cast<int64_t>(streamLength), static_cast<int64_t>(streamLength)}) +
        stream;
    return std::string(AsText(Base64Encode(TextBytes(container))));
}

std::vector<FuzzCase> MakeFoundDocuments()
{
    constexpr size_t kStreamLength = 180 * 1024;
    // File names that ended the printer's delete command and started another, or ended its quoted name.
    FuzzCase fileNames = FileCase(DownloadedFontRecord("Bold", "FileName=B.TTFQJ\rQJKILL \"*\"\n") +
                                  DownloadedFontRecord("Wide", "FileName=AQJ\"QJ,9,x.TTF\n"));
    // Any number but zero sends the case through the whole import. Only there does
    // DeleteDownloadedFonts hand the names to the driver's delete command; the quick way just
    // reads and writes them.
    fileNames.ClickSeed = 3;
    // Its length was allocated before a byte of the stream was read.
    const FuzzCase metrics =
        FileCase(DownloadedFontRecord("Tall", "TextMetric=" + OverclaimingPackedText(kStreamLength) + "\n"));
    return {fileNames, metrics};
}

// ---- Character sets

std::vector<FuzzCase> MakeCharacterSetFiles()
{
    std::vector<FuzzCase> samples;
    for (const uint16_t codePage : {1252, 437, 2}) {
        CharacterSetFile file{.CodePage = codePage};
        FillEncodingTableForCodePage(codePage, file.Table);
        // Each code page gives two files: this one with its own table and no selection, and one
        // with a selection and two codes that lead elsewhere.
        samples.push_back(FileCase(std::string(AsText(file.Serialize()))));
        file.Selection = GetPrintableCodes();
        file.Table['A'] = 0x391;
        file.Table['\t'] = 0x263A;
        samples.push_back(FileCase(std::string(AsText(file.Serialize()))));
    }
    return samples;
}

bool RunCharacterSetFile(const FuzzCase& fuzzCase)
{
    // The guarded copy lives only until the end of this statement, so the parsed file must not
    // keep a view into it.
    const auto file = CharacterSetFile::Parse(GuardedBytes(fuzzCase.Parts.at(kFile)).Span());
    if (!file)
        return false;
    if (file->Table.GetCount() != kEncodingTableSize)
        FailCase("the table is not whole");

    CharacterTable ofCodePage;
    // The number comes from the file and may name no code page at all; this call and the checksum
    // have to cope with that. The table is then thrown away.
    FillEncodingTableForCodePage(file->CodePage, ofCodePage);
    std::ignore = CustomCharSetInfo("Opened", file->CodePage, file->Table).ComputeChecksum(0);
    // Whatever the parser accepts must still be accepted after Serialize has written it, or people
    // could save a file that they cannot open again.
    if (!CharacterSetFile::Parse(file->Serialize()))
        FailCase("the file cannot be read after saving it again");
    return true;
}

// ---- Bitmaps

std::string WriteBitmapFile(WORD depth, LONG height)
{
    constexpr LONG kWidth = 13;
    constexpr WORD kDeepestIndexed = 8;
    // Only depths up to 8 have a color table, with an entry for each possible pixel: 16 for a
    // depth of 4, none for 24.
    const size_t colors = depth <= kDeepestIndexed ? 1 << depth : 0;
    // Rows are rounded up to whole DWORDs. At a depth of 24, 13 pixels take 312 bits or 39 bytes,
    // and the row takes 40, so the reader has to skip padding.
    const size_t rowSize = (kWidth * depth + 31) / 32 * sizeof(DWORD);

    std::string body;
    // Fills the color table and the rows in one go, with a zero in every third byte: 0, 37, 74, 0,
    // 148. The height may be negative, which stands for rows from the top down, so its size is
    // what counts.
    while (body.size() < colors * sizeof(RGBQUAD) + rowSize * std::abs(height))
        body += static_cast<char>(body.size() % 3 ? body.size() * 37 : 0);
    constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The headers take 54 bytes. At a depth of 4 the pixels start at 54 + 16 * 4 = 118.
    const BITMAPFILEHEADER file{.bfType = MAKEWORD('B', 'M'),
                                .bfSize = static_cast<DWORD>(kHeadersSize + body.size()),
                                .bfOffBits = static_cast<DWORD>(kHeadersSize + colors * sizeof(RGBQUAD))};
    // The fields left out are zero, which means no compression and a full color table.
    return BytesOf(file) + BytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, height, 1, depth}) + body;
}

std::vector<FuzzCase> MakeBitmapFiles()
{
    // The model's own sample comes first, because the test demands that the first one is taken.
    std::vector<FuzzCase> samples{
        FileCase(std::string(AsText(GetModelDitherSample(OpenPrinterUI(kLabel1.Name)->GetModel()))))};
    for (const WORD depth : {1, 4, 8, 16, 24, 32}) {
        for (const LONG height : {9, -9})
            samples.push_back(FileCase(WriteBitmapFile(depth, height)));
    }
    return samples;
}

void ShowOnGraphicsPage(const FuzzCase& fuzzCase, SampleSettings settings)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    const Companions companions;
    settings.Path = ScratchFileWith(fuzzCase.Parts.at(kFile)).wstring();
    // The page finds the picture by this stored path, so it must be saved before the preferences
    // are shown.
    settings.Save(PrinterRegistry(fuzzCase.Printer));
    ShowPreferences(fuzzCase);
}

bool RunBitmap(const FuzzCase& fuzzCase)
{
    constexpr SIZE kRoom{24, 16};
    const GuardedBytes file(fuzzCase.Parts.at(kFile));
    // Drawn from the bytes, so that a file meets the same settings when it is replayed. A
    // remainder of 0 means no scaling, 1 scaling with the aspect ratio locked, 2 scaling without
    // the lock.
    const size_t choice = std::hash<std::string>()(fuzzCase.Parts.at(kFile));
    const SampleSettings settings{.ScaleToFit = choice % 3 != 0, .LockAspectRatio = choice % 3 == 1};
    // Done in addition to the direct loading below, which alone decides whether the file counts as
    // taken.
    if (fuzzCase.ClickSeed)
        ShowOnGraphicsPage(fuzzCase, settings);

    SamplePicture picture;
    if (!picture.Load(file.Span(), settings, kRoom))
        return false;
    GraphicsOptions options;
    options.SetDefaults();
    // The remainder stays below ModelSpecific, so that method is never chosen here.
    options.Method = static_cast<DitherMethod>(choice % static_cast<size_t>(DitherMethod::ModelSpecific));
    std::ignore = picture.Render(options, nullptr);
    return true;
}

}  // namespace

// About every third document gets a whole import, against one in 16 of the binary files below. Of
// the kinds here only this one brings cases that once failed.
const FuzzKind kDocumentKind{"document",
                             FileOfEachPrinter<ExportedDocument>,
                             RunImport<ReadDocumentLists, 3>,
                             12,
                             24,
                             {4 * kMegabyte, 32, 8'000, 20'000},
                             MakeFoundDocuments};
const FuzzKind kPresetFileKind{"preset", FileOfEachPrinter<WritePresetFile>, RunImport<ReadPresetFile, 16>, 20,
                               80,       {4 * kMegabyte, 32, 8'000, 20'000}};
const FuzzKind kStockFileKind{"sfm1", FileOfEachPrinter<WriteStockFile>, RunImport<ReadStockFile, 16>, 20,
                              80,     {4 * kMegabyte, 32, 8'000, 20'000}};
const FuzzKind kBarCodeFileKind{"sbf1", FileOfEachPrinter<WriteBarCodeFile>, RunImport<ReadBarCodeFile, 16>, 20,
                                80,     {4 * kMegabyte, 32, 8'000, 20'000}};
// RunCharacterSetFile does not look at the click seed, so a slow case would do the same as a quick
// one.
const FuzzKind kCharacterSetFileKind{
    "pcp1", MakeCharacterSetFiles, RunCharacterSetFile, 500, 0, {4 * kMegabyte, 16, 3'000, 3'000}};
const FuzzKind kBitmapKind{"bitmap", MakeBitmapFiles, RunBitmap, 200, 1000, {4 * kMegabyte, 32, 8'000, 20'000}};
