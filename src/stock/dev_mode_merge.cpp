// Which fields pass from one device mode to another, and when.
#include "stock/dev_mode_merge.h"

#include "foundation/byte_reader.h"
#include "foundation/fixed_text.h"
#include "stock/dev_mode_buffer.h"
#include "stock/dev_mode_parts.h"
#include "stock/family_dev_mode_block.h"
#include "stock/halftone_setup.h"

#include <algorithm>
#include <cstddef>

namespace {

// A numeric field of the public part and its bit in dmFields.
struct Field {
    // A field takes part in a merge only when the source sets this bit, except where CopyValue is
    // called directly.
    DWORD Flag;
    // Position and size let one routine copy fields of different types as bytes and test whether
    // both records hold them.
    size_t Offset;
    size_t Size;
};

constexpr Field kOrientation{DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation), sizeof(short)};
constexpr Field kPaperSize{DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize), sizeof(short)};
constexpr Field kPaperLength{DM_PAPERLENGTH, offsetof(DEVMODEW, dmPaperLength), sizeof(short)};
constexpr Field kPaperWidth{DM_PAPERWIDTH, offsetof(DEVMODEW, dmPaperWidth), sizeof(short)};
constexpr Field kScale{DM_SCALE, offsetof(DEVMODEW, dmScale), sizeof(short)};
constexpr Field kCopies{DM_COPIES, offsetof(DEVMODEW, dmCopies), sizeof(short)};
constexpr Field kDefaultSource{DM_DEFAULTSOURCE, offsetof(DEVMODEW, dmDefaultSource), sizeof(short)};
constexpr Field kPrintQuality{DM_PRINTQUALITY, offsetof(DEVMODEW, dmPrintQuality), sizeof(short)};
constexpr Field kColor{DM_COLOR, offsetof(DEVMODEW, dmColor), sizeof(short)};
constexpr Field kDuplex{DM_DUPLEX, offsetof(DEVMODEW, dmDuplex), sizeof(short)};
constexpr Field kYResolution{DM_YRESOLUTION, offsetof(DEVMODEW, dmYResolution), sizeof(short)};
constexpr Field kCollate{DM_COLLATE, offsetof(DEVMODEW, dmCollate), sizeof(short)};
constexpr Field kIcmMethod{DM_ICMMETHOD, offsetof(DEVMODEW, dmICMMethod), sizeof(DWORD)};
constexpr Field kIcmIntent{DM_ICMINTENT, offsetof(DEVMODEW, dmICMIntent), sizeof(DWORD)};

// The form name has no Field entry because it may be taken in part, when a record ends inside it.
constexpr size_t kFormNameOffset = offsetof(DEVMODEW, dmFormName);
constexpr DWORD kPaperFlags = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;

// Works on copies of two public parts, and takes only fields that lie wholly inside both.
class PublicMerge {
public:
    // The copies are zero beyond each record's end. The shared size keeps those zeros from being
    // taken for settings.
    PublicMerge(const DEVMODEW& target, const DEVMODEW& source)
        : m_target(ReadPublicPart(target)), m_source(ReadPublicPart(source)),
          m_sharedSize(std::min(target.dmSize, source.dmSize))
    {}

    // The target record itself is unchanged until the caller writes this back.
    [[nodiscard]] const DEVMODEW& GetResult() const { return m_target; }

    void TakeLayout()
    {
        for (const Field& field : {kOrientation, kScale, kCopies, kCollate})
            TakeIfOffered(field);
        // Flagged or not: callers rely on it.
        CopyValue(kPaperLength);
        CopyValue(kPaperWidth);
        // TakePaperChoice alone sets the paper flags; the two copies above move values without
        // them.
        TakePaperChoice();
    }

    void TakeDeviceSettings()
    {
        for (const Field& field : {kDefaultSource, kDuplex, kIcmMethod, kIcmIntent})
            TakeIfOffered(field);

        // Another printer's resolution, like a negative DMRES_ quality, becomes 0, which validation replaces.
        const bool samePrinter = WideStringCompareN(m_target.dmDeviceName, m_source.dmDeviceName, CCHDEVICENAME) == 0;
        // The flag is set even when the value is refused. 600 from another printer and DMRES_HIGH
        // (-4) both become 0, which ValidateResolution then finds in no ordinary list of
        // resolutions.
        if (TakeFlag(kPrintQuality))
            m_target.dmPrintQuality = samePrinter ? std::max<short>(m_source.dmPrintQuality, 0) : 0;
        if (TakeFlag(kYResolution))
            m_target.dmYResolution = samePrinter ? std::max<short>(m_source.dmYResolution, 0) : 0;
        // TakeFlag has to come first: for another printer the colour is flagged, but the target
        // keeps its own value.
        if (TakeFlag(kColor) && samePrinter)
            CopyValue(kColor);
    }

private:
    // The field must end inside both records. dmICMMethod occupies bytes 188 to 191, so a record
    // of 188 bytes does not share it.
    [[nodiscard]] bool IsShared(const Field& field) const { return field.Offset + field.Size <= m_sharedSize; }
    [[nodiscard]] bool IsOffered(const Field& field) const
    {
        // A flag for a field that the record is too short to hold does not count.
        return (m_source.dmFields & field.Flag) && IsShared(field);
    }

    // Sets the target's flag when the source offers the field, and says whether it does.
    bool TakeFlag(const Field& field)
    {
        if (!IsOffered(field))
            return false;
        m_target.dmFields |= field.Flag;
        return true;
    }

    // Looks at room only, not at the flag; TakeIfOffered is the form that asks for both.
    void CopyValue(const Field& field)
    {
        if (IsShared(field))
            std::ranges::copy(AsBytes(m_source).subspan(field.Offset, field.Size),
                              &AsWritableBytes(m_target)[field.Offset]);
    }

    void TakeIfOffered(const Field& field)
    {
        if (TakeFlag(field))
            CopyValue(field);
    }

    // The paper flags end up saying how the paper was chosen: by size, by code, or by name.
    void TakePaperChoice()
    {
        // A name that begins inside both records counts, even if it is cut off.
        const DWORD formName = m_sharedSize > kFormNameOffset ? m_source.dmFields & DM_FORMNAME : 0;
        // With neither code nor name on offer, the target's paper flags stay as they were.
        if (!IsOffered(kPaperSize)) {
            if (formName)
                ChoosePaperBy(DM_FORMNAME);
        } else if (m_source.dmPaperSize == 0 || m_source.dmPaperSize == DMPAPER_USER) {
            // Chosen by size: all four flags are set, so the source's form name is taken even if
            // it was not flagged.
            m_target.dmPaperSize = DMPAPER_USER;
            ChoosePaperBy(kPaperFlags);
        } else {
            // Chosen by code: the length and width flags are cleared, so that measurements do not
            // compete with the code.
            m_target.dmPaperSize = m_source.dmPaperSize;
            ChoosePaperBy(DM_PAPERSIZE | formName);
        }
    }

    void ChoosePaperBy(DWORD flags)
    {
        // The choice matters for the stock lookup in ValidatePaper, which is handed these flags;
        // Validate adds the paper flags again afterwards.
        m_target.dmFields = (m_target.dmFields & ~kPaperFlags) | flags;
        if (!(flags & DM_FORMNAME) || m_sharedSize <= kFormNameOffset)
            return;
        // The name starts at byte 102, so a shared size of 142 gives 20 of its 32 characters.
        // Clearing the field first leaves no tail of the old name behind them.
        const size_t sharedLength = std::min<size_t>((m_sharedSize - kFormNameOffset) / sizeof(wchar_t), CCHFORMNAME);
        std::ranges::fill(m_target.dmFormName, L'\0');
        WideStringCopyPadded(m_target.dmFormName, m_source.dmFormName, sharedLength);
    }

    DEVMODEW m_target;
    DEVMODEW m_source;
    size_t m_sharedSize;
};

// Fields that follow one another in the same way in both forms of the device mode.
struct AnsiRun {
    // The device and form names take one byte per character in the ANSI form and two in the wide
    // one, so the numeric fields keep their spacing but start elsewhere. End is exclusive.
    size_t Start, End;  // in DEVMODEA
    size_t WideStart;
};

// Runs from dmFields to dmCollate: bytes 40 to 69 of the ANSI form go to 72 to 101.
constexpr AnsiRun kPrinterFields{offsetof(DEVMODEA, dmFields), offsetof(DEVMODEA, dmFormName),
                                 offsetof(DEVMODEW, dmFields)};
constexpr AnsiRun kDisplayFields{offsetof(DEVMODEA, dmLogPixels), offsetof(DEVMODEA, dmICMMethod),
                                 offsetof(DEVMODEW, dmLogPixels)};
constexpr AnsiRun kColorMatchingFields{offsetof(DEVMODEA, dmICMMethod), offsetof(DEVMODEA, dmReserved1),
                                       offsetof(DEVMODEW, dmICMMethod)};

void CopyRun(DEVMODEW& fields, ByteSpan ansiPart, const AnsiRun& run)
{
    // A record that ends inside the run gives its leading part. With 60 bytes, 20 are copied,
    // which reaches through dmPrintQuality.
    const size_t end = std::min(run.End, ansiPart.size());
    if (end > run.Start)
        std::ranges::copy(ansiPart.subspan(run.Start, end - run.Start), &AsWritableBytes(fields)[run.WideStart]);
}

}  // namespace

void MergeDevMode(DEVMODEW* target, const DEVMODEW* source, const PrinterModel& model)
{
    if (!target || !source)
        return;

    PublicMerge merge(*target, *source);
    merge.TakeLayout();
    merge.TakeDeviceSettings();
    // The result still holds the target's own sizes, so the private part is found in the same
    // place below.
    WritePublicPart(*target, merge.GetResult());

    HalftoneSetup::Copy(*target, *source);
    FamilyDevModeBlock::MergeFrom(FamilyDevModeBlock::FindTrailer(target), FamilyDevModeBlock::FindTrailer(source));
    // The temporary handle is only attached, so this works on the target in place. It comes last
    // because it replaces the zero resolution and resolves extended orientation codes.
    DevModeBuffer(target).Validate(model);
}

void MergeDevModeLayout(DEVMODEW* target, const DEVMODEW* source, const PrinterModel& model)
{
    if (!target || !source)
        return;

    PublicMerge merge(*target, *source);
    merge.TakeLayout();
    WritePublicPart(*target, merge.GetResult());

    FamilyDevModeBlock* to = FamilyDevModeBlock::FindWithFlags(target);
    const FamilyDevModeBlock* from = FamilyDevModeBlock::FindWithFlags(source);
    if (to && from) {
        // Only these two belong to the layout; the negative image flag stays the target's own.
        for (const uint16_t flag : {FamilyDevModeBlock::kRotated180, FamilyDevModeBlock::kMirrorImage})
            to->SetFlag(flag, from->HasFlag(flag));
    }
    // Has to follow the flags: if the source's dmOrientation is an extended code such as 14, its
    // meaning overrides what was just copied.
    DevModeBuffer(target).Validate(model);
}

void ConvertDevModeFromAnsi(DEVMODEW* target, const DEVMODEA* source)
{
    if (!target || !source)
        return;

    const ByteSpan record = GetDevModeBytes(*source);
    const ByteSpan publicPart = record.first(source->dmSize);

    // Starting from the target keeps what the source is too short to supply. The runs begin at
    // dmFields, so name, versions and sizes stay as well.
    DEVMODEW fields = ReadPublicPart(*target);
    CopyRun(fields, publicPart, kPrinterFields);
    CopyRun(fields, publicPart, kDisplayFields);
    // These came later, and count only in records that also reach past the two reserved words behind them.
    if (target->dmSize >= offsetof(DEVMODEW, dmPanningWidth) && source->dmSize >= offsetof(DEVMODEA, dmPanningWidth))
        CopyRun(fields, publicPart, kColorMatchingFields);
    if (target->dmSize >= sizeof(DEVMODEW))
        fields.dmPanningWidth = fields.dmPanningHeight = 0;
    WritePublicPart(*target, fields);

    // The private part begins at the ANSI record's own dmSize, so the trailer is sought in the
    // bytes after it.
    FamilyDevModeBlock::MergeFrom(FamilyDevModeBlock::FindTrailer(target),
                                  FamilyDevModeBlock::FindTrailer(record.subspan(source->dmSize)));
}
