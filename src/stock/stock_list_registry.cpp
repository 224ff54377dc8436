// A stock list in the registry: the user stock in the printer's settings, the common stocks below "Stock:", and the
// edition's stocks in a subkey of that.
#include "stock/stock_list.h"

#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/numbered_entries.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr char kUserStockKey[] = "Settings:";
constexpr char kUserStockPrefix[] = "User Form:: ";
constexpr char kCommonKey[] = "Stock:";

// The user stock's values are written one by one into a key that loads read, so a save that changes it first copies
// it, as it is stored, to these values, and deletes the copy's name (which is written last) before the rest of the
// copy once the user stock is whole again. A copy that has its name is whole, and the user stock beside it may be
// half-written: a load takes the copy. Peers read only the user stock's own values, which keep their names and form.
constexpr char kEarlierUserStockPrefix[] = "User Form Before:: ";
constexpr const char* kStockValues[] = {"Name", "Data", "Preset"};  // the marker first

OString EditionKey(const PrinterModel& model)
{
    return OString(kCommonKey) + model.GetOemCode();
}

constexpr NumberedForm kStockEntries{.Words = "Form", .MarkerValue = "Name"};

// Whether the stocks would be stored alike.
bool StoredAlike(const Stock& a, const Stock& b)
{
    return a.GetName() == b.GetName() && a.PresetName == b.PresetName &&
           AsBytes(a.GetData()).size() == AsBytes(b.GetData()).size() &&
           std::ranges::equal(AsBytes(a.GetData()), AsBytes(b.GetData()));
}

// The user stock as it was last stored whole.
std::unique_ptr<Stock> LoadStoredUserStock(const ORegistry& key)
{
    for (const char* prefix : {kEarlierUserStockPrefix, kUserStockPrefix}) {
        if (auto stock = std::make_unique<Stock>(); stock->LoadFromRegistry(key, prefix))
            return stock;
    }
    return nullptr;
}

bool HoldsEarlierUserStock(const ORegistry& key)
{
    return std::ranges::any_of(kStockValues, [&key](const char* value) {
        return key.QueryValueInfo(OString(kEarlierUserStockPrefix) + value);
    });
}

bool DeleteEarlierUserStock(const ORegistry& key)
{
    bool deleted = true;
    for (const char* value : kStockValues)
        deleted = deleted && ClearEntryValue(key, OString(kEarlierUserStockPrefix) + value);
    return deleted;
}

}  // namespace

Stock StockList::MakeDefaultUserStock() const
{
    const int allowance = m_model->GetSideAllowance().GetMicrometers();
    Stock stock;
    stock.Width = m_model->GetDefaultPageWidth().GetMicrometers() - 2 * allowance;
    stock.Height = m_model->GetDefaultPageLength().GetMicrometers();
    stock.SetKind(GetModelKind());
    if (!stock.IsSheet())
        stock.MarginX1 = stock.MarginX2 = allowance;
    stock.SetEditable(false);
    stock.MakeUserStock();
    return stock;
}

void StockList::Refresh()
{
    m_userStockLoaded = false;
    m_stocksLoaded = false;
    m_storedFormStale = false;
    LoadUserForm();
    LoadStocks();
    Normalize();
    m_savedChecksum = GetChecksum(0);
}

void StockList::LoadUserForm()
{
    if (!m_model || m_userStockLoaded || m_userSizesDisabled)
        return;
    const StoredLock lock(m_model->GetPrinterRegistry(), kUserStockKey);
    const PrinterRegistry key = OpenPrinterKey(*m_model, kUserStockKey);
    if (auto stock = LoadStoredUserStock(key))
        AppendStored(std::move(stock));
    else
        Append(std::make_unique<Stock>(MakeDefaultUserStock()));
    m_storedFormStale |= HoldsEarlierUserStock(key);
    m_userStockLoaded = true;
}

void StockList::LoadStocks()
{
    if (!m_model || m_stocksLoaded)
        return;
    LoadStocksFromKey(OpenPrinterKey(*m_model, kCommonKey), false);
    LoadStocksFromKey(OpenPrinterKey(*m_model, EditionKey(*m_model)), true);
    m_stocksLoaded = true;
}

void StockList::LoadStocksFromKey(const ORegistry& key, bool editionStocks)
{
    // A stopped save may leave two whole copies of a stock, as it was and as it is now. Both are taken, and the list
    // keeps one of them as it keeps one of any two stocks of a name and kind (Normalize); the next save stores it once.
    std::set<std::pair<OString, uint16_t>> names;
    const auto take = [&](const StoredPlace& place) {
        auto stock = std::make_unique<Stock>();
        if (!stock->LoadFromRegistry(key, Stock::MakeEntryName(place.Number)))
            return false;
        m_storedFormStale |= !names.emplace(stock->GetName(), stock->GetKind()).second;
        AppendStored(std::move(stock), place, editionStocks);
        return true;
    };
    m_storedFormStale |= LoadNumberedEntries(key, {kStockEntries, take});
}

void StockList::AppendStored(std::unique_ptr<Stock> stock, const StoredPlace& place, bool editionStocks)
{
    if (stock->IsCustomSize()) {
        stock->SetEditable(false);
        stock->MakeUserStock();
    } else if (stock->IsEditionStock() == editionStocks) {
        stock->StoredNumber = place.Number;
        stock->StoredSum = place.Sum;
    }
    Append(std::move(stock));
}

bool StockList::SaveToRegistry()
{
    const uint32_t checksum = GetChecksum(0);
    if (!m_model || (checksum == m_savedChecksum && !m_storedFormStale))
        return false;

    // The keys have different access rights, so a failure in one does not stop the others.
    bool saved = SaveUserStock();
    saved &= SaveSharedStocks(kCommonKey, false);
    saved &= SaveSharedStocks(EditionKey(*m_model), true);
    if (saved) {
        m_savedChecksum = checksum;
        m_storedFormStale = false;
    }
    return saved;
}

bool StockList::SaveUserStock() const
{
    const auto userStock = std::ranges::find_if(*this, &Stock::IsCustomSize);
    if (userStock == end())
        return true;
    const StoredLock lock(m_model->GetPrinterRegistry(), kUserStockKey);
    if (!lock.Held())
        return false;
    const PrinterRegistry key = OpenPrinterKey(*m_model, kUserStockKey);
    const std::unique_ptr<Stock> stored = LoadStoredUserStock(key);
    const bool earlierLeft = HoldsEarlierUserStock(key);
    if (stored && StoredAlike(*stored, *userStock) && !earlierLeft)
        return true;
    const bool copied = !stored || stored->SaveToRegistry(key, kEarlierUserStockPrefix);
    return copied && userStock->SaveToRegistry(key, kUserStockPrefix) &&
           ((!stored && !earlierLeft) || DeleteEarlierUserStock(key));
}

bool StockList::SaveSharedStocks(const OString& keyPath, bool editionStocks)
{
    const PrinterRegistry key = OpenPrinterKey(*m_model, keyPath);
    std::vector<Stock*> stocks;
    for (Stock& stock : *this) {
        if (!stock.IsCustomSize() && stock.IsEditionStock() == editionStocks)
            stocks.push_back(&stock);
    }
    // A stored stock is known by its number, and one without a number by its name.
    std::map<int, std::optional<Stock>> storedStocks;
    const auto storedAt = [&](int number) -> const std::optional<Stock>& {
        auto [stored, added] = storedStocks.try_emplace(number);
        if (Stock stock; added && stock.LoadFromRegistry(key, Stock::MakeEntryName(number)))
            stored->second = stock;
        return stored->second;
    };
    const NumberedSaving saving = SaveNumberedEntries(
        key, {.Form = kStockEntries,
              .Count = static_cast<int>(stocks.size()),
              .Write =
                  [&](int entry, int number, EntryParts parts) {
                      return stocks[entry]->SaveToRegistry(key, Stock::MakeEntryName(number), parts);
                  },
              .Stored =
                  [&](int entry) {
                      return StoredPlace{stocks[entry]->StoredNumber, stocks[entry]->StoredSum};
                  },
              .Compare =
                  [&](int entry, int number) {
                      const std::optional<Stock>& stored = storedAt(number);
                      if (!stored || stored->GetName() != stocks[entry]->GetName())
                          return StoredEntry::Other;
                      return StoredAlike(*stored, *stocks[entry]) ? StoredEntry::Same : StoredEntry::Namesake;
                  }});
    for (size_t entry = 0; entry < stocks.size(); ++entry) {
        stocks[entry]->StoredNumber = saving.Stored[entry].Number;
        stocks[entry]->StoredSum = saving.Stored[entry].Sum;
    }
    return saving.Saved;
}
