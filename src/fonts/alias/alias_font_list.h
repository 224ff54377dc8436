// The aliases and substitutions of one printer, mixed in one list and stored apart.
#pragma once

#include "fonts/alias/alias_font.h"
#include "fonts/font_list.h"
#include "foundation/string.h"
#include "services/file.h"
#include "services/stream.h"

#include <cstdint>

class PrinterModel;

class AliasFontList : public FontList<AliasFont> {
public:
    // The settings key of a kind; empty for a number that is no kind.
    [[nodiscard]] static OString GetRegistryPath(AliasFontKind kind);

    // Replaces the records by the stored aliases, then the substitutions. Those without both names are skipped.
    void LoadFromRegistry(const PrinterModel& model);
    // Replaces the stored records. False when the registry refused something, or when a record would not be read back:
    // one that cannot be stored, or a second one for the same key.
    bool SaveToRegistry(const PrinterModel& model);

    // Continues a CRC-32 over every field but FullName; an empty list gives the seed.
    [[nodiscard]] uint32_t ComputeChecksum(uint32_t seed) const;

    // Both return the number of records written.
    int WriteAliasTextRecords(OCore::OStream& stream) const;
    int WriteSubstitutionTextRecords(OCore::OStream& stream) const;

    // Both take the records of the whole file that are meant for the model, each over one of the same kind whose name
    // would share its key, or else at the end. A record that a save and a load would not give back is left out. They
    // return the number taken.
    int ReadAliasTextRecords(OFile& file, const PrinterModel& model);
    int ReadSubstitutionTextRecords(OFile& file, const PrinterModel& model);

private:
    void LoadKindFromRegistry(const PrinterModel& model, AliasFontKind kind);
    [[nodiscard]] bool SaveKindToRegistry(const PrinterModel& model, AliasFontKind kind);
    int WriteTextRecords(OCore::OStream& stream, AliasFontKind kind) const;
    int ReadTextRecords(OFile& file, const PrinterModel& model, AliasFontKind kind);
};
