// A printer's stocks: their order, their paper codes, and which of them a device mode means.
#pragma once

#include "foundation/named_list.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "stock/stock.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class OFile;
class ORegistry;
class PrinterModel;
namespace OCore {
class OStream;
}

// Pointers to stocks last until the list next changes. Look-ups consider only the stocks that fit the model, and give
// null when none matches. Until it has a model, a list loads nothing, saves nothing and finds nothing.
class StockList : public ONamedList_T<Stock> {
public:
    StockList() = default;
    explicit StockList(const PrinterModel& model) { SetPrinterModel(model); }

    // Copies the stocks, the model and what has been loaded and saved.
    StockList(const StockList& other) : ONamedList_T() { *this = other; }
    StockList& operator=(const StockList& other);

    // Empties the list and binds it to the model, which must outlive it. Nothing is loaded yet.
    void SetPrinterModel(const PrinterModel& model);

    // ---- Changing

    // Takes a copy of the stock in place of any of the same name and kind, gives it a new paper code if its own is
    // taken, and normalises. Returns the copy, or null when a protected stock holds the name.
    Stock* Add(const Stock& stock);

    // As Add, in place of `present`, which is one of the list's. When the stock is refused, `present` stays.
    Stock* Replace(Stock& present, const Stock& stock);

    // The stock other than `except` that holds the stock's name and kind: the one that Add would replace, or that
    // makes it refuse. Null when there is none. A dialog asks before it lets Add replace a stock of the user's.
    [[nodiscard]] const Stock* FindNamesake(const Stock& stock, const Stock* except = nullptr) const;
    // Whether Add lets `newcomer` take the place of `present`, its namesake.
    [[nodiscard]] static bool MayReplace(const Stock& present, const Stock& newcomer);

    // Makes here the changes that turned `before` into `after`. A user stock is changed, but never added or removed.
    void RepeatChanges(const StockList& before, const StockList& after);

    // Drops duplicates, sorts (the user stock first, then by name) and makes the paper codes unique.
    void Normalize();

    // ---- Looking up. Each loads the stocks that it needs, except GetFittingStocks and FindByChecksum.

    // The user stock, and the stocks of the model's kind that are within its maximum size, in list order.
    [[nodiscard]] std::vector<Stock*> GetFittingStocks();
    [[nodiscard]] Stock* FindByPaperCode(uint16_t code);
    [[nodiscard]] Stock* FindByName(const OString& name);
    [[nodiscard]] Stock* FindByChecksum(uint32_t checksum);
    // By the size without margins, in micrometres.
    [[nodiscard]] Stock* FindNearestBySize(int32_t width, int32_t height);
    // By form name or paper code. Failing that, the user stock or, where user sizes are disabled, the stock nearest
    // to the printer's default paper.
    [[nodiscard]] Stock* FindForDevMode(const DEVMODEW* devMode);
    // As FindForDevMode, but the user stock takes the device mode's paper size, within the model's limits.
    [[nodiscard]] Stock* GetStockForDevMode(const DEVMODEW* devMode);

    // A user stock of the model's kind and default size, in no list. Needs a model.
    [[nodiscard]] Stock MakeDefaultUserStock() const;

    // Continues a CRC-32 over the stocks in list order.
    [[nodiscard]] uint32_t GetChecksum(uint32_t seed) const;

    // ---- The registry. The user stock belongs to the printer; the others are shared by all printers of the driver.

    // Reads everything again and normalises. The result counts as saved.
    void Refresh();
    // Each appends what is stored, once after SetPrinterModel. A missing user stock is made from the model's default.
    void LoadUserForm();
    void LoadStocks();
    // Appends the whole entries below the registry's base path, each name once. The key holds the edition's stocks or
    // the common ones.
    void LoadStocksFromKey(const ORegistry& key, bool editionStocks);
    // False when nothing has changed since the last load or save, or when a write failed; the next call tries again.
    bool SaveToRegistry();
    // Whether the list differs from what it last loaded or saved: after a save, whether that save failed.
    [[nodiscard]] bool HasUnsavedChanges() const { return m_model && GetChecksum(0) != m_savedChecksum; }
    // Whether SaveToRegistry would write: the list has unsaved changes, or its load found what a stopped save left.
    [[nodiscard]] bool NeedsSave() const { return m_model && (HasUnsavedChanges() || m_storedFormStale); }

    // ---- Files

    // Writes a <stock> record for all but the user stock; returns their number.
    int WriteText(OCore::OStream& stream) const;
    // Adds the document's <stock> records that are meant for the model; returns their number, those refused for a
    // protected stock's name included. A record without a name or with damaged data is neither taken nor counted. One
    // of custom size is taken as the user stock of its kind, and neither taken nor counted where there is none.
    int ReadText(OFile& file, const PrinterModel& model);
    // Adds the stocks of an "SFM1" file, read from the current position; returns the number taken. Records are taken as
    // by ReadText.
    int ReadBinary(OFile& file);

private:
    // What an import takes of a record: null for one of custom size where the list has no user stock of its kind.
    [[nodiscard]] std::optional<Stock> AsImported(std::optional<Stock> stock) const;
    // As Add for each in turn, but in near-linear time. Returns the number taken.
    int AddAll(std::span<const Stock> stocks);
    void RemoveDuplicates();
    void AssignPaperCodes();

    template <typename Predicate>
    [[nodiscard]] Stock* FindFitting(Predicate matches);
    [[nodiscard]] uint16_t GetModelKind() const;
    [[nodiscard]] SIZE GetDefaultPaperSize(const OString& printerName) const;

    // A shared stock keeps its number when it belongs in that key.
    void AppendStored(std::unique_ptr<Stock> stock, const StoredPlace& place = {}, bool editionStocks = false);
    [[nodiscard]] bool SaveUserStock() const;
    [[nodiscard]] bool SaveSharedStocks(const OString& keyPath, bool editionStocks);

    uint32_t m_savedChecksum = 0;
    bool m_storedFormStale = false;  // what a stopped save left is stored, and the next save clears it away
    const PrinterModel* m_model = nullptr;
    bool m_userStockLoaded = false;
    bool m_stocksLoaded = false;
    bool m_userSizesDisabled = false;
};
