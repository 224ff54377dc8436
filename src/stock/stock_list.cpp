// Adding to a stock list and keeping it in order.
#include "stock/stock_list.h"

#include "model/printer_model.h"
#include "settings/driver_settings.h"
#include "stock/paper_codes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

// A label and a sheet may share a name.
using StockKey = std::pair<OString, uint16_t>;

StockKey KeyOf(const Stock& stock)
{
    // The kind is the high byte of the flags, so a protected stock and an editable one of the same
    // name and kind still collide.
    return {stock.GetName(), stock.GetKind()};
}

bool SortsBefore(const Stock& a, const Stock& b)
{
    if (a.IsCustomSize() != b.IsCustomSize())
        return a.IsCustomSize();
    // A label and a sheet of the same name compare equal here; the stable sort keeps them in their
    // existing order.
    return a.GetName().NarrowView() < b.GetName().NarrowView();
}

// The stock keeps its code if it may; `codes` holds those of the other stocks, and then this one's too.
void ClaimPaperCode(Stock& stock, PaperCodes& codes)
{
    // A stock already in the list must have its own code released first, or that code would look
    // taken and be replaced.
    if (stock.IsCustomSize())
        stock.PaperCode = DMPAPER_USER;
    else if (!codes.IsAvailable(stock.PaperCode))
        stock.PaperCode = codes.GetFresh();
    codes.Hold(stock.PaperCode);
}

// The stocks of which the other list has no exact copy.
std::vector<Stock> StocksOnlyIn(const StockList& list, const StockList& other)
{
    std::set<uint32_t> checksums;
    for (const Stock& stock : other)
        checksums.insert(stock.GetChecksum(0));

    std::vector<Stock> stocks;
    for (const Stock& stock : list) {
        if (!checksums.contains(stock.GetChecksum(0)))
            stocks.push_back(stock);
    }
    return stocks;
}

}  // namespace

StockList& StockList::operator=(const StockList& other)
{
    // Clearing the list would otherwise destroy the stocks about to be copied.
    if (this == &other)
        return *this;

    SetText(other.GetText());
    Clear();
    for (const Stock& stock : other)
        Append(std::make_unique<Stock>(stock));
    m_savedChecksum = other.m_savedChecksum;
    m_storedFormStale = other.m_storedFormStale;
    m_model = other.m_model;
    m_userStockLoaded = other.m_userStockLoaded;
    m_stocksLoaded = other.m_stocksLoaded;
    m_userSizesDisabled = other.m_userSizesDisabled;
    return *this;
}

void StockList::SetPrinterModel(const PrinterModel& model)
{
    m_model = &model;
    // The list is emptied below, so both loads must be due again for the new model.
    m_userStockLoaded = false;
    m_stocksLoaded = false;
    // One value, read in every capability query and device-mode check: it needs no other setting beside it.
    m_userSizesDisabled =
        DriverSettings(model.GetPrinterRegistry(), DriverSettings::Reading::AsTheyAre).GetDisableUserDefinedPaperSize();
    Clear();
}

Stock* StockList::Add(const Stock& stock)
{
    // Refused before anything is normalised, so that a refusal changes nothing.
    const StockKey key = KeyOf(stock);
    if (std::ranges::any_of(*this,
                            [&](const Stock& present) { return KeyOf(present) == key && !MayReplace(present, stock); }))
        return nullptr;

    // The caller's stock may be the very one that it replaces.
    const Stock copy = stock;
    if (AddAll({&copy, 1}) == 0)
        return nullptr;
    // Looked up afresh because AddAll returns only a count. The key comes from the copy, as
    // `stock` may have been the one just removed.
    return &*std::ranges::find(*this, KeyOf(copy), KeyOf);
}

bool StockList::MayReplace(const Stock& present, const Stock& newcomer)
{
    // A protected stock gives way only to one of custom size. Names are not compared here; callers
    // match the keys first.
    return present.IsEditable() || newcomer.IsCustomSize();
}

const Stock* StockList::FindNamesake(const Stock& stock, const Stock* except) const
{
    const auto found = std::ranges::find_if(
        *this, [&](const Stock& present) { return &present != except && KeyOf(present) == KeyOf(stock); });
    return found != end() ? &*found : nullptr;
}

Stock* StockList::Replace(Stock& present, const Stock& stock)
{
    // Taken out first, so that a protected stock cannot refuse its own replacement and its paper
    // code is free to be reused. `former` keeps it alive, even if `stock` refers to it.
    std::unique_ptr<Stock> former = Remove(&present);
    Stock* added = Add(stock);
    if (!added) {
        Append(std::move(former));
        Normalize();
    }
    return added;
}

void StockList::RepeatChanges(const StockList& before, const StockList& after)
{
    const bool hasUserStock = std::ranges::any_of(*this, &Stock::IsCustomSize);

    std::set<StockKey> outdated;
    for (const Stock& stock : StocksOnlyIn(before, after))
        outdated.insert(KeyOf(stock));
    // Changed stocks are removed as well as deleted ones, because AddAll would refuse the new form
    // of a protected stock. If `before` holds A and B and `after` holds a changed A and C, then A
    // and B go here and the new A and C are added below. Stocks found in neither list stay.
    RemoveIf([&](const Stock& stock) { return !stock.IsCustomSize() && outdated.contains(KeyOf(stock)); });

    std::vector<Stock> changed = StocksOnlyIn(after, before);
    if (!hasUserStock)
        std::erase_if(changed, [](const Stock& stock) { return stock.IsCustomSize(); });
    AddAll(changed);
}

int StockList::AddAll(std::span<const Stock> stocks)
{
    // Leaves one stock for each key and unique codes, which the two tables below rely on. `stocks`
    // must not point into this list, since its stocks can be removed on the way.
    Normalize();
    std::map<StockKey, Stock*> byKey;
    PaperCodes codes;
    for (Stock& stock : *this) {
        byKey[KeyOf(stock)] = &stock;
        codes.Hold(stock.PaperCode);
    }

    int taken = 0;
    for (const Stock& newcomer : stocks) {
        // A reference into the map, null for a new key. Storing the added stock through it lets a
        // later newcomer with the same key meet this one; two editable namesakes in one batch both
        // count as taken, and the second remains.
        Stock*& holder = byKey[KeyOf(newcomer)];
        if (holder) {
            if (!MayReplace(*holder, newcomer))
                continue;
            // Released before the removal, so the newcomer can keep the same code.
            codes.Release(holder->PaperCode);
            Remove(holder);
        }
        holder = Append(std::make_unique<Stock>(newcomer));
        ClaimPaperCode(*holder, codes);
        ++taken;
    }
    StableSort(SortsBefore);
    return taken;
}

void StockList::Normalize()
{
    // Duplicates go first so that they hold no paper codes, and sorting comes before the codes
    // because list order decides who keeps a shared one.
    RemoveDuplicates();
    StableSort(SortsBefore);
    AssignPaperCodes();
}

void StockList::RemoveDuplicates()
{
    std::map<StockKey, Stock*> byKey;
    RemoveIf([&](Stock& stock) {
        Stock*& holder = byKey[KeyOf(stock)];
        if (holder && !MayReplace(*holder, stock))
            return true;
        // The later stock wins and its predecessor is removed, unless that one is protected. Of
        // editable, protected and editable namesakes, the second replaces the first and the third
        // is dropped.
        Remove(std::exchange(holder, &stock));
        return false;
    });
}

// Of the stocks that share a code, the last one keeps it.
void StockList::AssignPaperCodes()
{
    PaperCodes codes;
    for (const Stock& stock : *this)
        codes.Hold(stock.PaperCode);
    for (Stock& stock : *this) {
        // With two stocks on code 300, the first still finds it held by the second and gets a
        // fresh one. The second then releases the last hold and keeps 300.
        codes.Release(stock.PaperCode);
        ClaimPaperCode(stock, codes);
    }
}

uint32_t StockList::GetChecksum(uint32_t seed) const
{
    // Each result seeds the next, so the same stocks in another order give another checksum. An
    // empty list returns the seed.
    for (const Stock& stock : *this)
        seed = stock.GetChecksum(seed);
    return seed;
}
