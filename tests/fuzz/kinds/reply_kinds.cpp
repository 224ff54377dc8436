// What comes back from the port monitor, from the printer and from the rendering library.
#include "fuzz/kinds/kinds.h"

#include "comm/http/http_response.h"
#include "comm/monitor_interface.h"
#include "comm/shared_settings.h"
#include "common/text.h"
#include "family/extui.h"
#include "family/file_listing.h"
#include "fonts/datafonts/rfid_font.h"
#include "fuzz/engine/companions.h"
#include "fuzz/engine/failure_watch.h"
#include "fuzz/engine/guarded_heap.h"
#include "fuzz/engine/unattended_desktop.h"
#include "fuzz/kinds/furnished_printers.h"
#include "fuzz/kinds/uses.h"
#include "model/rfid_capabilities.h"
#include "pages/fonts/renderer_queries.h"
#include "pages/tools/cache/cache_contents.h"
#include "pages/tools/command/reply_text.h"
#include "pages/tools/files/entry_order.h"
#include "support/stored_bytes.h"
#include "toolkit/window.h"

#include <algorithm>
#include <cstdio>
#include <ranges>

namespace {

// A print server may change this user's mirror of its own settings, and nothing else.
RegistryFence FenceInTheMirror()
{
    return RegistryFence({L"HKCU\\" + RegistryKey::User().Path() + L"\\@localhost"});
}

// ---- HTTP

constexpr char kResponse[] = "response";
constexpr char kStateReply[] = "7.0.2;1;1;COM;1;0";

// Each sample is a complete response as the listener writes it, status line and headers included,
// so damage can strike the framing as well as the body. The 404 carries the same body as the 200,
// which leaves the status as the difference between them.
std::vector<FuzzCase> MakeHttpResponses()
{
    std::vector<FuzzCase> samples;
    for (const int status : {200, 404})
        samples.push_back({kServedLabel.Name, {{kResponse, HttpListener::Response(status, kStateReply)}}});
    return samples;
}

// Serves the case's bytes unchanged to whatever the driver asks; the handler ignores the form, so
// each request of one run gets the same answer.
void ReceiveOverSocket(const FuzzCase& fuzzCase)
{
    // Declared first so that it runs last: the monitor, the fence, the server and the companions
    // are gone by the time the printer is restored.
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    Companions companions;
    HttpListener server([&](const HttpListener::Form&) { return fuzzCase.Parts.at(kResponse); });
    // Port 0 lets the system pick a free port, so the companions must be told which one before the
    // driver sends its request.
    companions.Port = server.Listen(0);

    const RegistryFence fence = FenceInTheMirror();
    PortMonitorState monitor(fuzzCase.Printer);
    RequestSharedSettings(monitor);
}

// The direct parse runs for each case; a nonzero click seed adds the slower trip through a socket
// first. The result tells whether the bytes made a complete response, not whether the driver coped
// with them.
bool RunHttpResponse(const FuzzCase& fuzzCase)
{
    if (fuzzCase.ClickSeed)
        ReceiveOverSocket(fuzzCase);

    const GuardedBytes received(fuzzCase.Parts.at(kResponse));
    HttpResponse response;
    const bool isComplete = response.Parse(received.Span());
    // Asked even after an incomplete parse, so the lookup must cope with headers that were read
    // only in part.
    std::ignore = response.GetHeader(HttpMessage::kContentLength);
    // A header may claim more than was sent: if 60 bytes arrive with a content length of 500, the
    // response must not count as complete with a body of 500 bytes. An incomplete response is not
    // held to this.
    if (isComplete && response.Body.size() > received.Span().size())
        FailCase("the body is longer than what arrived");
    return isComplete;
}

// ---- XPML. A part is named by a text in the message that it answers.

constexpr char kSettingsRequest[] = "<settings action='request'>";

// The settings come once as plain text and once packed, so both forms of that reply get damaged.
// The third case has no settings part, which sends RunXpmlReplies down its other branch, where the
// remaining queries are asked.
std::vector<FuzzCase> MakeXpmlReplies()
{
    const PrinterRegistry store(kLabel1.Name);
    OStringArray lines;
    // The keys are exported from one printer's store into a single text, while the reply is played
    // to another printer, the one with the print server.
    for (const char* key : {"DATA:Settings", "DATA:Security", "DATA:Presets", "LOCAL:Paper Sizes"})
        store.ExportText(key, lines, ORegistry::kExportDeletionHeader);
    store.HeadersToPrefix("DATA:", lines);
    const std::string settings(AsText(lines.JoinToBuffer(ListFormat::Lines, kUtf8CodePage)));

    return {{kServedLabel.Name, {{kSettingsRequest, settings}}},
            {kServedLabel.Name, {{kSettingsRequest, PackContainer(settings)}}},
            {kServedLabel.Name,
             {{"'Configuration Sharing'", kStateReply},
              {"name='OS'", "7.0.2;Windows 10 (x64)"},
              {"get='requests'", "List_files\r\nSend_file\r\n"},
              {"get='name'", "List files;Send file"},
              {"get='status'", "2;1"}}}};
}

// A key name of the reply that ended its quoted name in the next request.
std::vector<FuzzCase> MakeFoundXpmlReplies()
{
    return {{kServedLabel.Name, {{kSettingsRequest, "[DATA:\\QJ\"QJ]\r\n\"Speed\"=dword:00000004\r\n"}}}};
}

bool RunXpmlReplies(const FuzzCase& fuzzCase)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    Companions companions;
    companions.ReplyWith(fuzzCase.Parts);
    PortMonitorState monitor(fuzzCase.Printer);
    // The update follows only a request that succeeded, and its message carries key names that the
    // reply brought in. That second step is what the found case needs. The fence ends with the
    // lambda, so the uses of the settings below are not confined to the mirror.
    const auto exchangeSettings = [&] {
        const RegistryFence fence = FenceInTheMirror();
        return RequestSharedSettings(monitor) && UpdateSharedSettings(monitor);
    };
    const bool answered = exchangeSettings();

    // The presence of the part decides, not its content: a settings reply that damage has emptied
    // still goes this way.
    if (fuzzCase.Parts.contains(kSettingsRequest)) {
        // What has arrived is in the mirror now.
        companions.ReplyWith({{kSettingsRequest, ""}});
        UseStoredSettings(fuzzCase);
    } else {
        // Set up before the interface and destroyed after it, as RunQueryProgress opens a dialog
        // with nobody there to answer it.
        const UnattendedDesktop desktop(fuzzCase.ClickSeed);
        const std::unique_ptr<prtui> ui = OpenPrinterUI(fuzzCase.Printer);
        std::ignore = ui->ConnectWithRetry(UWindow());
        std::ignore = ui->GetStream().CanQueryPort();
        ui->RunQueryProgress(nullptr, "query");
    }
    return answered;
}

// ---- Printer answers

constexpr char kAnswer[] = "answer";
// These commands both produce the samples and are put to the monitor's table, so an undamaged
// answer meets its own command in one turn and a foreign one in the other.
constexpr std::string_view kListingCommands[] = {"~!F\r\n", "DIAGNOSTIC REPORT DFILELIST\r\n"};

// The names have different extensions, and one has none. Taking the whole answer after each
// command keeps the first listing out of the second sample.
std::vector<FuzzCase> MakePrinterAnswers()
{
    LabelPrinter printer(L"Sample");
    for (const char* name : {"SERIF.TTF", "MONO.VF1", "LOGO.BMP", "AUTO.BAS", "DATA"})
        printer.StoreFile('R', name, "content");

    std::vector<FuzzCase> samples;
    for (const std::string_view command : kListingCommands) {
        printer.Receive(command);
        samples.push_back({kLabel1.Name, {{kAnswer, printer.TakeAnswer(std::string::npos)}}});
    }
    return samples;
}

// Walks the table in a spooler's order: open, a status query, then before, check and after for
// each command, and close. The same answer serves as the status reply and as the reply to both
// commands.
void ShowToMonitorTable(const std::wstring& printer, ByteSpan answer)
{
    MonitorTableV2 table{};
    // The version must agree with the V2 structures used here, as it tells the monitor which
    // layout to fill.
    MonitorInterface(2, &table);
    MonitorRequest request{.PrinterName = printer.c_str(), .PortName = L"COM1:"};
    table.Notify(&request, MonitorNotification::Open);

    QueryStatusV2 status{};
    table.Query(&request, answer.data(), static_cast<int32_t>(answer.size()), &status);
    for (const std::string_view command : kListingCommands) {
        // The commands are literals, so this pointer stays valid after the loop, and the closing
        // notification still sees the last command.
        request.Data = TextBytes(command).data();
        request.DataLength = static_cast<int32_t>(command.size());
        table.Notify(&request, MonitorNotification::BeforeQuery);
        table.CheckReply(&request, answer.data(), static_cast<int32_t>(answer.size()));
        table.Notify(&request, MonitorNotification::AfterQuery);
    }
    table.Notify(&request, MonitorNotification::Close);
}

// Listed names that the printer took for patterns when the driver deleted them one by one.
std::vector<FuzzCase> MakeFoundPrinterAnswers()
{
    // The 1 is the click seed; with 0, RunPrinterAnswer would skip ListThroughMonitor and nothing
    // would be deleted. In the reply's order, the first three names, both of the pattern-like ones
    // among them, fall within the three deletions made there.
    return {{kLabel1.Name, {{kAnswer, "{5|QJ*QJ}{8|LQJ?QJOGO.BMP}{9|SERIF.TTF}{0|}"}}, 1}};
}

// The progress dialog would stay open for a second.
struct UIWithoutProgress : extui {
    bool RunQueryProgress(HWND, const OString&) override { return true; }
};

// The monitor gives the case's answer to each request for a response, so the font status, the
// listing and the deletions all read the same bytes.
void ListThroughMonitor(const FuzzCase& fuzzCase)
{
    constexpr size_t kMostDeletions = 3;
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    Companions companions;
    companions.ReplyWith({{"get='response'", fuzzCase.Parts.at(kAnswer)}});
    UIWithoutProgress ui;
    ui.OpenByName(fuzzCase.Printer, nullptr, 0);
    std::ignore = ui.UpdateDownloadedFontStatus(UWindow());

    FilePropertiesArray listing;
    std::ignore = ui.GetPrinterFileSystem().ListDirectory("R:", listing);
    // A damaged listing can name a great many files, and each deletion is an exchange of its own,
    // so only the first few are tried. The name goes into the path just as it was listed.
    for (const FileProperties& file : listing.Entries | std::views::take(kMostDeletions))
        std::ignore = ui.GetPrinterFileSystem().RemoveFile("R:\\" + file.Name);
}

bool RunPrinterAnswer(const FuzzCase& fuzzCase)
{
    if (fuzzCase.ClickSeed)
        ListThroughMonitor(fuzzCase);

    const GuardedBytes answer(fuzzCase.Parts.at(kAnswer));
    ShowToMonitorTable(fuzzCase.Printer, answer.Span());
    for (const ReplyView view : {ReplyView::Text, ReplyView::Utf8, ReplyView::Hexadecimal})
        std::ignore = FormatReply(answer.Span(), view);

    bool listsFiles = false;
    // Each answer goes to both parsers, so each also meets the other's format. Finding a file with
    // either makes the result true. Equal names compare as 0 and neither precedes the other, which
    // the sort needs when a damaged listing repeats a name.
    for (const auto parse : {ParseFileList, ParseFileReport}) {
        std::vector<FileProperties> files = parse(AsText(answer.Span()));
        std::ranges::sort(files, [](const auto& a, const auto& b) { return CompareFiles(a, b, FileColumn::Name) < 0; });
        listsFiles |= !files.empty();
    }
    return listsFiles;
}

// ---- Escape replies. A part is named by the number of its escape.

constexpr int kCapabilitiesEscape = 11002;
constexpr int kCacheSettingsEscape = 15031;
constexpr size_t kCapabilitiesSize = 16;

// Collects the renderer's replies into one case, as the dialogs and the test page may use several
// escapes in one run. The cache is filled before the interface opens, so that its listing has
// objects to show.
std::vector<FuzzCase> MakeEscapeReplies()
{
    const Companions companions;
    ObjectCache::SetObjects(kLabel1.Name, {{1, CachedObject::kGraphic, 0, 950, 1, 4096, 3, 7, "Logo"},
                                           {2, CachedObject::kFormat, 1, 900, 1, 512, 1, 2, "Shipping"}});
    const std::unique_ptr<prtui> ui = OpenPrinterUI(kLabel1.Name);
    FuzzCase sample{kLabel1.Name};
    // The escape's number as text is the part's name, which ShowEscapeReplies turns back into a
    // number. An empty reply stops the making of samples, as there would be nothing in it to
    // damage.
    const auto record = [&](int escape, ByteSpan input = {}) {
        sample.Parts[std::to_string(escape)] = AsText(FetchEscapeReply(ui->GetStream(), escape, input));
        Require(!sample.Parts[std::to_string(escape)].empty(), "the renderer gave no sample");
    };
    for (const int escape : {kCacheSettingsEscape, RendererEscape::kReadData, RendererEscape::kRfidTagTypes})
        record(escape);
    record(RendererEscape::kPrinterFontMetrics, AsBytes(LOGFONTW{.lfFaceName = L"Font 3"}));
    record(RendererEscape::kRfidVariants, AsBytes(RfidTagType::kEpcGen2Class1));
    record(RendererEscape::kEncodingData, AsBytes("1252"));
    sample.Parts[std::to_string(kCapabilitiesEscape)] = std::string(kCapabilitiesSize, '\0');
    return {sample};
}

// A list far shorter than the longest that a reply may hold, which the driver sorted by exchange: that took many times
// the kind's limit, and a sort in n log n takes a small part of it.
std::vector<FuzzCase> MakeFoundEscapeReplies()
{
    constexpr uint16_t kItemCount = 10'000;
    constexpr uint16_t kHeaderSize = 16;
    // Four words and two longs make the 16 bytes of the header, and the second word repeats that
    // size. The count has to fit a word, which 10,000 does.
    std::string block = Words({0, kHeaderSize, kItemCount, 0}) + Longs({4096, 65536});
    for (uint32_t item = 1; item <= kItemCount; ++item) {
        // The fields are scattered so that none of the three sorts finds its work done. Sizes
        // start at 7, climb to 65520 at item 9360 and drop to 6 at the next. Ages wrap after item
        // 5041. Names begin with Logo 7919, Logo 5838 and Logo 3757, and do not repeat, as 7919
        // and 10,000 share no factor.
        UTCacheItemInfo info{.Id = item,
                             .Number = static_cast<int32_t>(item),
                             .Size = item * 7 % 65521,
                             .Age = static_cast<uint16_t>(item * 13),
                             .Uses = 1};
        std::snprintf(info.Name, sizeof info.Name, "Logo %u", item * 7919 % kItemCount);
        block += BytesOf(info);
    }
    // The other replies stay intact, so the long list is the only thing that differs from the
    // sample.
    FuzzCase found = MakeEscapeReplies().front();
    found.Parts[std::to_string(RendererEscape::kReadData)] = block;
    return {found};
}

void ShowEscapeReplies(const FuzzCase& fuzzCase)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    Companions companions;
    // The handler refers to the text inside the case, which outlives the companions, and gives it
    // whatever the input was. Part names must be numbers, or std::stoi throws.
    for (const auto& [escape, reply] : fuzzCase.Parts)
        companions.Rendering.SetEscapeHandler(std::stoi(escape), [&reply](auto&&...) { return reply; });
    RunActions(fuzzCase, {Action::kPrintTestPage, Action::kManageCache, Action::kFontSettings});
    ShowProperties(fuzzCase);
}

bool RunEscapeReplies(const FuzzCase& fuzzCase)
{
    if (fuzzCase.ClickSeed)
        ShowEscapeReplies(fuzzCase);

    // A case must hold a part for each escape asked below, as `at` throws for a missing one.
    const auto replyTo = [&](int escape) { return GuardedBytes(fuzzCase.Parts.at(std::to_string(escape))); };
    std::ignore = ParseRfidTagTypeList(replyTo(RendererEscape::kRfidTagTypes).Span());
    DataFont_RFID font;
    font.SetVariantCode(1);
    font.LookUpVariantName(replyTo(RendererEscape::kRfidVariants).Span());

    // The reply's bytes are gone once this statement ends, so the parsed contents must hold their
    // own copies for the sorts below.
    std::optional<CacheContents> cache = ParseCacheContents(replyTo(RendererEscape::kReadData).Span());
    if (!cache)
        return false;
    // The modes share one list, so each sort after the first starts from the order that the one
    // before it left.
    for (const CacheSortMode mode : {CacheSortMode::Name, CacheSortMode::Size, CacheSortMode::Age})
        SortCacheItems(cache->Items, mode, false);
    return true;
}

}  // namespace

// The values go by position: name, samples, run, cases of a short pass, cases for each slow one,
// limits and, where given, found cases.
const FuzzKind kHttpKind{"http", MakeHttpResponses, RunHttpResponse, 500, 100, {4 * kMegabyte, 32, 3'000, 20'000}};
const FuzzKind kXpmlKind{
    "xpml", MakeXpmlReplies, RunXpmlReplies, 3, 16, {4 * kMegabyte, 32, 20'000, 20'000}, MakeFoundXpmlReplies};
const FuzzKind kPrinterAnswerKind{"printer",
                                  MakePrinterAnswers,
                                  RunPrinterAnswer,
                                  200,
                                  100,
                                  {4 * kMegabyte, 64, 15'000, 20'000},
                                  MakeFoundPrinterAnswers};
const FuzzKind kEscapeKind{"escape",
                           MakeEscapeReplies,
                           RunEscapeReplies,
                           300,
                           300,
                           {4 * kMegabyte, 32, 3'000, 20'000},
                           MakeFoundEscapeReplies};
