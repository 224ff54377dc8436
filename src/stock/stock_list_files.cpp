// A stock list in files: the <stock> records of settings documents, and "SFM1" stock files.
#include "stock/stock_list.h"

#include "foundation/byte_reader.h"
#include "foundation/codecs.h"
#include "foundation/fixed_text.h"
#include "foundation/header_attributes.h"
#include "model/printer_model.h"
#include "services/file.h"
#include "services/text_records.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr char kStockTag[] = "stock";
constexpr char kStockNameKey[] = "Name";
constexpr char kStockDataKey[] = "Data";
constexpr char kProtectedKey[] = "Protected";

// Followed by records of one size, each a StockData and then a nul-terminated ANSI name.
struct StockFileHeader {
    std::array<char, 4> Signature;
    uint32_t RecordSize;
};
static_assert(sizeof(StockFileHeader) == 8);

constexpr std::array kStockFileSignature{'S', 'F', 'M', '1'};

// A record's data begins with a StockData, and whatever follows it is passed over, within this much.
constexpr size_t kLongestStockData = 1024;

// "Protected" acts on every later "Data" line, those of later records included: defaults documents rely on that.
std::optional<Stock> ParseStockRecord(const TextRecord& record, bool& protect)
{
    Stock stock;
    bool damaged = false;
    for (const auto& [key, value] : record) {
        if (key == kStockNameKey) {
            stock.SetName(value);
        } else if (key == kProtectedKey) {
            protect = value == "true";
        } else if (key == kStockDataKey) {
            const Bytes data = DecodePackedText(value, kLongestStockData);
            ByteReader reader(data);
            stock.SetData(reader.Read<StockData>());
            stock.SetEditable(!protect);
            damaged |= !reader.Ok();
        }
    }
    // The registry keeps no stock without a name: it would be saved, and gone at the next load.
    return damaged || stock.GetName().IsEmpty() ? std::nullopt : std::optional(stock);
}

// Null for a record without a name, as for a text record.
std::optional<Stock> ParseFileRecord(ByteSpan record)
{
    ByteReader reader(record);
    Stock stock;
    stock.SetData(reader.Read<StockData>());
    stock.SetName(TextOfField(AsText(reader.ReadRest())));
    stock.SetEditionStock(false);
    stock.SetEditable(true);
    return stock.GetName().IsEmpty() ? std::nullopt : std::optional(stock);
}

}  // namespace

// The registry keeps one user stock, which a load names "USER". So a record of custom size takes the place of the user
// stock of its kind, as the stored user stock does when it is loaded, and is refused where the list has none.
std::optional<Stock> StockList::AsImported(std::optional<Stock> stock) const
{
    if (!stock || !stock->IsCustomSize())
        return stock;
    const auto isUserStockOfKind = [&](const Stock& present) {
        return present.IsCustomSize() && present.GetKind() == stock->GetKind();
    };
    if (std::ranges::none_of(*this, isUserStockOfKind))
        return std::nullopt;
    stock->SetEditable(false);
    stock->MakeUserStock();
    return stock;
}

int StockList::WriteText(OCore::OStream& stream) const
{
    int count = 0;
    for (const Stock& stock : *this) {
        if (stock.IsCustomSize())
            continue;
        WriteTextRecord(
            stream, kStockTag,
            {{kStockNameKey, stock.GetName()}, {kStockDataKey, EncodePackedText(AsBytes(stock.GetData()))}});
        ++count;
    }
    return count;
}

int StockList::ReadText(OFile& file, const PrinterModel& model)
{
    const auto isForModel = [&](const OString& header) {
        return IsHeaderForThisDriver(header, model.GetModelName(), model.GetModelCode());
    };
    std::vector<Stock> stocks;
    bool protect = false;
    for (const TextRecord& record : ReadTextRecords(file, kStockTag, UnclosedRecord::Continued, isForModel)) {
        if (const std::optional<Stock> stock = AsImported(ParseStockRecord(record, protect)))
            stocks.push_back(*stock);
    }
    // A text counts each record that a list could store, whether or not this list takes it.
    AddAll(stocks);
    return static_cast<int>(stocks.size());
}

int StockList::ReadBinary(OFile& file)
{
    const Bytes contents = file.ReadToEnd();
    ByteReader reader(contents);
    const auto header = reader.Read<StockFileHeader>();
    if (header.Signature != kStockFileSignature || header.RecordSize <= sizeof(StockData))
        return 0;

    std::vector<Stock> stocks;
    while (reader.Remaining() >= header.RecordSize) {
        if (const std::optional<Stock> stock = AsImported(ParseFileRecord(reader.ReadBytes(header.RecordSize))))
            stocks.push_back(*stock);
    }
    return AddAll(stocks);
}
