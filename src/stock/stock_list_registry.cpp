// A stock list in the registry: the user stock in the printer's settings, the common stocks below "Stock:", and the
// edition's stocks in a subkey of that.
#include "stock/stock_list.h"

#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/numbered_entries.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr char kUserStockKey[] = "Settings:";
constexpr char kUserStockPrefix[] = "User Form:: ";
constexpr char kCommonKey[] = "Stock:";

OString EditionKey(const PrinterModel& model)
{
    return OString(kCommonKey) + model.GetOemCode();
}

void DeleteStockEntry(const ORegistry& key, int number)
{
    Stock::DeleteFromRegistry(key, Stock::MakeEntryName(number));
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
    if (!AppendStored(OpenPrinterKey(*m_model, kUserStockKey), kUserStockPrefix))
        Append(std::make_unique<Stock>(MakeDefaultUserStock()));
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

int StockList::LoadStocksFromKey(const ORegistry& key, bool editionStocks)
{
    const int total = ReadEntryTotal(key);
    for (int number = 1; number <= total; ++number)
        AppendStored(key, Stock::MakeEntryName(number), number, editionStocks);
    return total;
}

bool StockList::AppendStored(const ORegistry& key, const OString& prefix, int number, bool editionStocks)
{
    auto stock = std::make_unique<Stock>();
    if (!stock->LoadFromRegistry(key, prefix))
        return false;
    if (stock->IsCustomSize()) {
        stock->SetEditable(false);
        stock->MakeUserStock();
    } else if (stock->IsEditionStock() == editionStocks) {
        stock->StoredNumber = number;
    }
    Append(std::move(stock));
    return true;
}

bool StockList::SaveToRegistry()
{
    const uint32_t checksum = GetChecksum(0);
    if (!m_model || checksum == m_savedChecksum)
        return false;

    // The keys have different access rights, so a failure in one does not stop the others.
    bool saved = SaveUserStock();
    saved &= SaveSharedStocks(kCommonKey, false);
    saved &= SaveSharedStocks(EditionKey(*m_model), true);
    if (saved)
        m_savedChecksum = checksum;
    return saved;
}

bool StockList::SaveUserStock() const
{
    const auto userStock = std::ranges::find_if(*this, &Stock::IsCustomSize);
    if (userStock == end())
        return true;
    const StoredLock lock(m_model->GetPrinterRegistry(), kUserStockKey);
    return lock.Held() && userStock->SaveToRegistry(OpenPrinterKey(*m_model, kUserStockKey), kUserStockPrefix);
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
    std::vector<std::optional<OString>> storedNames;
    for (int number = 1; number <= ReadEntryTotal(key); ++number) {
        Stock stored;
        storedNames.push_back(stored.LoadFromRegistry(key, Stock::MakeEntryName(number))
                                  ? std::optional(stored.GetName())
                                  : std::nullopt);
    }
    return SaveNumberedEntries(
        key, {.Count = static_cast<int>(stocks.size()),
              .Write = [&](int entry,
                           int number) { return stocks[entry]->SaveToRegistry(key, Stock::MakeEntryName(number)); },
              .StoredNumber = [&](int entry) -> int& { return stocks[entry]->StoredNumber; },
              .IsStoredAt = [&](int entry, int number) { return storedNames[number - 1] == stocks[entry]->GetName(); },
              .DeleteEntry = DeleteStockEntry});
}
