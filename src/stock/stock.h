// One kind of label or paper that a printer can be loaded with.
#pragma once

#include "foundation/named_list.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "services/numbered_entries.h"

#include <cstdint>

class ORegistry;

// Stored as is in the registry, in settings documents and in stock files.
struct StockData {
    // Bits of Flags.
    static constexpr uint16_t kCustomSize = 0x0001;  // the user stock, which stands for a user-defined paper size
    static constexpr uint16_t kEdition = 0x0002;     // stored under the edition's key, not the common one
    static constexpr uint16_t kEditable = 0x0004;
    static constexpr uint16_t kKindMask = 0xFF00;

    // Kinds. The margins lie outside a label and inside a sheet.
    static constexpr uint16_t kLabel = 0x0000;
    static constexpr uint16_t kSheet = 0x0100;

    int32_t Width = 0, Height = 0;       // micrometres, as are the margins
    int32_t MarginX1 = 0, MarginX2 = 0;  // left and right
    int32_t MarginY1 = 0, MarginY2 = 0;  // top and bottom
    uint16_t Flags = kEditable;
    uint16_t PaperCode = 0;  // DMPAPER_USER for the user stock, higher for all others; 0 until a list assigns one
};
static_assert(sizeof(StockData) == 28);

// A device mode gives paper sizes in tenths of a millimetre.
inline constexpr int kMicrometersPerPaperUnit = 100;

// A copy is in no list, and assignment leaves a stock where it is.
class Stock : public ONamedNode, public StockData {
public:
    OString PresetName;  // the preset that is applied along with the stock; empty for none
    // The entry that the stock was loaded from or last saved under, in the key of its kind; 0 when it has none. A copy
    // that becomes another stock must drop it.
    int StoredNumber = 0;
    std::optional<uint32_t> StoredSum;  // of the stored entry, which tells whether another list was saved over it

    [[nodiscard]] const StockData& GetData() const { return *this; }
    void SetData(const StockData& data) { StockData::operator=(data); }

    [[nodiscard]] bool IsCustomSize() const { return (Flags & kCustomSize) != 0; }
    void SetCustomSize(bool custom) { SetFlag(kCustomSize, custom); }
    [[nodiscard]] bool IsEditionStock() const { return (Flags & kEdition) != 0; }
    void SetEditionStock(bool edition) { SetFlag(kEdition, edition); }
    [[nodiscard]] bool IsEditable() const { return (Flags & kEditable) != 0; }
    void SetEditable(bool editable) { SetFlag(kEditable, editable); }
    [[nodiscard]] bool IsCustomOrEditable() const { return IsCustomSize() || IsEditable(); }
    [[nodiscard]] bool IsSheet() const { return (Flags & kSheet) != 0; }
    [[nodiscard]] uint16_t GetKind() const { return Flags & kKindMask; }
    void SetKind(uint16_t kind) { Flags = static_cast<uint16_t>((Flags & ~kKindMask) | kind); }
    [[nodiscard]] bool HasPreset() const { return !PresetName.IsEmpty(); }

    // A label with its margins, or a sheet alone; micrometres.
    [[nodiscard]] SIZE GetOverallSize() const;

    // Makes it "USER", of custom size, with the paper code DMPAPER_USER.
    void MakeUserStock();

    // Continues a CRC-32 over name, data and preset name. With seed 0 it identifies the stock across reloads.
    [[nodiscard]] uint32_t GetChecksum(uint32_t seed) const;

    // A stored stock is the values "Name", "Data" and "Preset", each behind a prefix: "Form 07:: " for entry 7.
    [[nodiscard]] static OString MakeEntryName(int number);
    // False without a name or with data of the wrong size.
    [[nodiscard]] bool LoadFromRegistry(const ORegistry& registry, const OString& prefix);
    // The name is the marker, written last. False when a write failed.
    bool SaveToRegistry(const ORegistry& registry, const OString& prefix, EntryParts parts = kWholeEntry) const;
    static void DeleteFromRegistry(const ORegistry& registry, const OString& prefix);

private:
    void SetFlag(uint16_t flag, bool set) { Flags = static_cast<uint16_t>(set ? Flags | flag : Flags & ~flag); }
};
