// Replies as long as the longest that each query takes, and longer: the monitor's state, a print server's settings, the
// requests of the query-progress dialog, the printer's file listing, and the rendering library's RFID lists. However
// long a reply is, the driver takes or refuses it within the kind's limits of memory and processor time, which allow a
// few copies of the reply and nothing that grows with the count of its fields.
#include "fuzz/kinds/kinds.h"

#include "comm/port_monitor_state.h"
#include "comm/shared_settings.h"
#include "comm/xpml_client.h"
#include "common/text.h"
#include "family/extui.h"
#include "fonts/datafonts/rfid_font.h"
#include "fuzz/engine/companions.h"
#include "fuzz/engine/guarded_heap.h"
#include "fuzz/engine/unattended_desktop.h"
#include "fuzz/kinds/furnished_printers.h"
#include "pages/fonts/renderer_queries.h"
#include "support/stored_bytes.h"
#include "toolkit/window.h"

#include <algorithm>
#include <iterator>

namespace {

// A case has one part, named after the query, that holds its reply.
constexpr char kStatePart[] = "state";
constexpr char kSettingsPart[] = "settings";
constexpr char kRequestsPart[] = "requests";
constexpr char kListingPart[] = "listing";
constexpr char kTagTypesPart[] = "rfid tag types";
constexpr char kVariantsPart[] = "rfid variants";

// What the monitor's messages hold, by query.
constexpr std::pair<const char*, const char*> kMonitorQueries[] = {
    {kStatePart, "'Configuration Sharing'"},
    {kSettingsPart, "<settings action='request'>"},
    {kRequestsPart, "get='requests'"},
    {kListingPart, "get='response'"},
};

constexpr char kStateReply[] = "7.0.2;1;1;COM;1;0";
// The longest reply that any query takes: a print server's settings, the registry text of a printer's shared keys.
constexpr size_t kLongestReply = 16 * 1024 * 1024;
// The rendering library's lists point into their first 64 KB, as their offsets have 16 bits.
constexpr size_t kListTextEnd = 0x10000;

// The progress dialog would stay open for a second.
struct UIWithoutProgress : extui {
    bool RunQueryProgress(HWND, const OString&) override { return true; }
};

std::map<std::string, std::string> MonitorReplies(const std::string& part, const std::string& reply)
{
    std::map<std::string, std::string> replies{{"get='name'", "List files;Send file"}, {"get='status'", "2;1"}};
    for (const auto& [query, message] : kMonitorQueries) {
        if (part == query)
            replies[message] = reply;
    }
    return replies;
}

void AskTheMonitor(const FuzzCase& fuzzCase, const std::string& part, const std::string& reply)
{
    const ScopeExit restore([&] { RestorePrinter(fuzzCase.Printer); });
    Companions companions;
    companions.ReplyWith(MonitorReplies(part, reply));
    PortMonitorState monitor(fuzzCase.Printer);
    if (part == kStatePart) {
        monitor.Query();
    } else if (part == kSettingsPart) {
        RequestSharedSettings(monitor);
    } else if (part == kRequestsPart) {
        const UnattendedDesktop desktop(fuzzCase.ClickSeed | 1);
        OpenPrinterUI(fuzzCase.Printer)->RunQueryProgress(nullptr, "query");
    } else {
        UIWithoutProgress ui;
        ui.OpenByName(fuzzCase.Printer, nullptr, 0);
        FilePropertiesArray listing;
        std::ignore = ui.GetPrinterFileSystem().ListDirectory("R:", listing);
    }
}

bool RunLongReply(const FuzzCase& fuzzCase)
{
    for (const auto& [part, reply] : fuzzCase.Parts) {
        if (part == kTagTypesPart) {
            std::ignore = ParseRfidTagTypeList(GuardedBytes(reply).Span());
        } else if (part == kVariantsPart) {
            DataFont_RFID font;
            font.SetVariantCode(1);
            font.LookUpVariantName(GuardedBytes(reply).Span());
        } else {
            AskTheMonitor(fuzzCase, part, reply);
        }
    }
    return true;
}

// The rendering library's lists: a header with the count, the entries, then the texts that they point to.
constexpr size_t kListHeaderSize = 12;
constexpr size_t kTagTypeEntrySize = 8;
constexpr size_t kVariantEntrySize = 12;

std::string TagTypeEntry(uint16_t nameOffset)
{
    return Longs({4}) + Words({nameOffset, 0});
}

std::string VariantEntry(uint16_t nameOffset)
{
    return Words({1, nameOffset, nameOffset}) + std::string(6, '\0');
}

std::string RfidList(uint16_t count, size_t entrySize, std::string (*makeEntry)(uint16_t), const std::string& text)
{
    const auto textOffset = static_cast<uint16_t>(kListHeaderSize + count * entrySize);
    std::string list = std::string(8, '\0') + Words({count, 0});
    for (uint16_t index = 0; index < count; ++index)
        list += makeEntry(textOffset);
    return list + text + '\0';
}

std::vector<FuzzCase> MakeReplies()
{
    LabelPrinter printer(L"Sample");
    for (const char* name : {"SERIF.TTF", "LOGO.BMP"})
        printer.StoreFile('R', name, "content");
    printer.Receive("~!F\r\n");
    const std::string listing = printer.TakeAnswer(std::string::npos);
    return {
        {kLabel1.Name, {{kStatePart, kStateReply}}},
        {kServedLabel.Name, {{kSettingsPart, "[DATA:Settings]\r\n\"Speed\"=dword:00000004\r\n"}}},
        {kLabel1.Name, {{kRequestsPart, "List_files\r\nSend_file\r\n"}}},
        {kLabel1.Name, {{kListingPart, listing}}},
        {kLabel1.Name, {{kTagTypesPart, RfidList(1, kTagTypeEntrySize, TagTypeEntry, "EPC Gen2")}}},
        {kLabel1.Name, {{kVariantsPart, RfidList(1, kVariantEntrySize, VariantEntry, "Class 1")}}},
    };
}

// `piece` repeated to `size` bytes, after `start`.
std::string Filled(std::string start, std::string_view piece, size_t size)
{
    while (start.size() < size)
        start += piece;
    start.resize(size);
    return start;
}

// Replies of the exchange's longest to queries that are answered with a few fields or lines: splitting them whole took
// the better part of a minute and a gigabyte. And RFID lists whose every entry names one text that runs to the end of
// the reply: a copy of it for each entry took hundreds of megabytes.
std::vector<FuzzCase> MakeRepliesOfTheLongest()
{
    constexpr uint16_t kEntryCount = 5000;
    const std::string longText = Filled({}, "RFID", 4 * kListTextEnd);
    return {
        {kLabel1.Name, {{kStatePart, Filled(kStateReply, ";a", kLongestReply)}}},
        {kLabel1.Name, {{kRequestsPart, Filled({}, "1\r\n", kLongestReply)}}},
        {kLabel1.Name, {{kListingPart, Filled({}, "{1|A}", kLongestReply)}}},
        {kLabel1.Name, {{kTagTypesPart, RfidList(kEntryCount, kTagTypeEntrySize, TagTypeEntry, longText)}}},
        {kLabel1.Name, {{kVariantsPart, RfidList(kEntryCount, kVariantEntrySize, VariantEntry, longText)}}},
    };
}

// Replies just past the longest that the exchange takes, which it refuses, a print server's settings of that longest,
// which it takes, and replies at each question's own limit and just past it.
std::vector<FuzzCase> MakeRepliesPastTheCap()
{
    std::vector<FuzzCase> cases;
    for (const auto& [part, message] : kMonitorQueries) {
        const std::wstring& printer = part == kSettingsPart ? kServedLabel.Name : kLabel1.Name;
        cases.push_back({printer, {{part, Filled(kStateReply, ";a", kLongestReply + 1)}}});
    }
    cases.push_back({kServedLabel.Name, {{kSettingsPart, Filled("[DATA:Settings]\r\n;", "a", kLongestReply)}}});
    // Each question's own limit, which it takes, and one byte past it, which it refuses.
    const std::pair<const char*, size_t> ownLimits[] = {{kStatePart, ReplyLimit::kStateList},
                                                        {kRequestsPart, ReplyLimit::kRequestList},
                                                        {kListingPart, ReplyLimit::kPrinterAnswer}};
    for (const auto& [part, limit] : ownLimits) {
        for (const size_t size : {limit, limit + 1})
            cases.push_back({kLabel1.Name, {{part, Filled(kStateReply, ";a", size)}}});
    }
    return cases;
}

std::vector<FuzzCase> MakeFoundReplies()
{
    std::vector<FuzzCase> cases = MakeRepliesPastTheCap();
    std::ranges::move(MakeRepliesOfTheLongest(), std::back_inserter(cases));
    return cases;
}

}  // namespace

const FuzzKind kReplyCapKind{.Name = "cap",
                             .MakeSamples = MakeReplies,
                             .Run = RunLongReply,
                             .ShortPassCases = 30,
                             .CasesForEachSlowOne = 0,
                             .Limits = {16 * kMegabyte, 8, 20'000, 20'000},
                             .MakeFoundCases = MakeFoundReplies};
