// What the model decides in a device mode: its defaults, and which values are valid.
#include "stock/dev_mode_buffer.h"

#include "foundation/arithmetic.h"
#include "foundation/fixed_text.h"
#include "model/driver_info.h"
#include "model/printer_model.h"
#include "stock/dev_mode_parts.h"
#include "stock/halftone_setup.h"
#include "stock/stock_list.h"

#include <algorithm>
#include <vector>

namespace {

// dmScale counts in percent.
constexpr short kFullScale = 100;

// DM_FORMNAME is absent because the default paper is given by its measurements and carries no
// name. The assertion below stops the build if the set changes by accident.
constexpr DWORD kDefaultFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                                 DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION |
                                 DM_TTOPTION | DM_COLLATE | DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE;
static_assert(kDefaultFields == 0x0780FF1F);

// Validate adds these flags even if the record lacked them.
constexpr DWORD kValidatedFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DEFAULTSOURCE | DM_FORMNAME;

// Applications reach the turned and mirrored orientations through these values of dmOrientation.
struct ExtendedOrientation {
    // The value that an application puts in dmOrientation; the other members say what it is
    // replaced by.
    short Code;
    short Plain;
    bool Rotated180;
    bool Mirrored;
};

// The tens digit tells plain (1) from mirrored (2). Units 1 and 2 are portrait and landscape, 3
// and 4 the same turned by 180 degrees.
constexpr ExtendedOrientation kExtendedOrientations[] = {
    {11, DMORIENT_PORTRAIT, false, false}, {12, DMORIENT_LANDSCAPE, false, false},
    {13, DMORIENT_PORTRAIT, true, false},  {14, DMORIENT_LANDSCAPE, true, false},
    {21, DMORIENT_PORTRAIT, false, true},  {22, DMORIENT_LANDSCAPE, false, true},
    {23, DMORIENT_PORTRAIT, true, true},   {24, DMORIENT_LANDSCAPE, true, true},
};

// The settings in which the driver offers no choice.
void SetFixedFields(DEVMODEW& fields, const PrinterModel& model)
{
    // Validate calls this too, so a merged value does not last: a dmScale of 50 taken from an
    // application is back at 100 after validation.
    SetFieldText(fields.dmDeviceName, model.GetPrinterName());
    fields.dmScale = kFullScale;
    fields.dmDuplex = DMDUP_SIMPLEX;
    fields.dmTTOption = DMTT_BITMAP;
    fields.dmCollate = DMCOLLATE_FALSE;
}

void SetDefaultResolution(DEVMODEW& fields, const PrinterModel& model)
{
    // Both axes are replaced together, so that the result is a pair the model names and not a
    // mixture.
    fields.dmPrintQuality = static_cast<short>(model.GetResolutionX());
    fields.dmYResolution = static_cast<short>(model.GetResolutionY());
}

DEVMODEW DefaultPublicPart(const PrinterModel& model)
{
    const DriverInfo& driver = model.GetDriverInfo();
    // Fields not set below, such as the form name, stay zero.
    DEVMODEW fields{};
    fields.dmSpecVersion = DM_SPECVERSION;
    fields.dmDriverVersion = MAKEWORD(driver.versionMinor, driver.versionMajor);
    fields.dmSize = sizeof fields;
    // The halftone and family blocks together. SetDefaults finds the private part through this and
    // dmSize.
    fields.dmDriverExtra = static_cast<WORD>(DevModeBuffer::GetFullSize() - sizeof fields);
    fields.dmFields = kDefaultFields;

    SetFixedFields(fields, model);
    SetDefaultResolution(fields, model);
    fields.dmOrientation = static_cast<short>(model.GetDefaultOrientation());
    // This code says that length and width, not a paper code, describe the paper.
    fields.dmPaperSize = DMPAPER_USER;
    fields.dmPaperLength = static_cast<short>(model.GetDefaultPageLength().GetTenthsOfMillimeter());
    fields.dmPaperWidth = static_cast<short>(model.GetDefaultPageWidth().GetTenthsOfMillimeter());
    fields.dmCopies = 1;
    fields.dmDefaultSource = static_cast<short>(model.GetDefaultPaperSource());
    fields.dmColor = model.GetDefaultColorState();
    fields.dmICMMethod = DMICMMETHOD_SYSTEM;
    fields.dmICMIntent = DMICM_COLORIMETRIC;
    fields.dmMediaType = DMMEDIA_STANDARD;
    fields.dmDitherType = DMDITHER_USER;
    return fields;
}

void ValidateOrientation(DEVMODEW& fields, FamilyDevModeBlock* block)
{
    // Plain values are not in the table, so they leave the family flags as they are.
    const auto* extended = std::ranges::find(kExtendedOrientations, fields.dmOrientation, &ExtendedOrientation::Code);
    if (extended == std::end(kExtendedOrientations)) {
        if (fields.dmOrientation != DMORIENT_LANDSCAPE)
            fields.dmOrientation = DMORIENT_PORTRAIT;
        return;
    }
    // Code 23 becomes portrait, turned and mirrored. Code 11 clears both flags, since false is
    // written as well. The code itself is gone afterwards, so validating again does not touch the
    // flags. Without a block only the plain orientation survives.
    fields.dmOrientation = extended->Plain;
    if (block) {
        block->SetFlag(FamilyDevModeBlock::kRotated180, extended->Rotated180);
        block->SetFlag(FamilyDevModeBlock::kMirrorImage, extended->Mirrored);
    }
}

void ValidatePaper(DEVMODEW& fields, const PrinterModel& model)
{
    StockList stocks(model);
    // When the list finds no stock, the paper fields stay as they came.
    if (const Stock* stock = stocks.GetStockForDevMode(&fields)) {
        // Truncated, although SetStock rounds: stored device modes hold these values.
        const SIZE size = stock->GetOverallSize();
        fields.dmPaperSize = static_cast<short>(stock->PaperCode);
        fields.dmPaperWidth = static_cast<short>(size.cx / kMicrometersPerPaperUnit);
        fields.dmPaperLength = static_cast<short>(size.cy / kMicrometersPerPaperUnit);
        SetFieldText(fields.dmFormName, stock->GetName());
    }

    const std::vector<uint16_t> sources = model.GetPaperSources();
    // dmDefaultSource is signed. Without the cast, a source of 0x8001 would be compared as a
    // negative number and never match.
    if (std::ranges::find(sources, static_cast<uint16_t>(fields.dmDefaultSource)) == sources.end())
        fields.dmDefaultSource = static_cast<short>(model.GetDefaultPaperSource());
}

void ValidateColor(DEVMODEW& fields, const PrinterModel& model)
{
    // The order matters: an unknown value first becomes the model's default, and a model without
    // colour then overrides any result with monochrome.
    if (fields.dmColor != DMCOLOR_MONOCHROME && fields.dmColor != DMCOLOR_COLOR)
        fields.dmColor = model.GetDefaultColorState();
    if (!model.HasColorMode(ColorMode::kAny))
        fields.dmColor = DMCOLOR_MONOCHROME;
    // Methods and intents above the predefined ranges, which Windows leaves to drivers, are
    // replaced too.
    if (fields.dmICMMethod < DMICMMETHOD_NONE || fields.dmICMMethod > DMICMMETHOD_DEVICE)
        fields.dmICMMethod = DMICMMETHOD_SYSTEM;
    if (fields.dmICMIntent < DMICM_SATURATE || fields.dmICMIntent > DMICM_ABS_COLORIMETRIC)
        fields.dmICMIntent = DMICM_COLORIMETRIC;
}

void ValidateResolution(DEVMODEW& fields, const PrinterModel& model)
{
    // Both axes must match one offered pair. If 203 by 203 and 300 by 300 are offered, 300 by 203
    // is reset to the default. The zeros that a merge leaves for another printer's resolution are
    // normally replaced here.
    const Resolution chosen{static_cast<uint16_t>(fields.dmPrintQuality), static_cast<uint16_t>(fields.dmYResolution)};
    const std::vector<Resolution> offered = model.GetResolutions();
    if (std::ranges::find(offered, chosen) == offered.end())
        SetDefaultResolution(fields, model);
}

}  // namespace

void DevModeBuffer::SetDefaults(const PrinterModel& model)
{
    DEVMODEW* devMode = Get();
    if (!devMode)
        return;

    *devMode = DefaultPublicPart(model);
    // The size fields just written decide where this part lies, so the public part has to be
    // assigned first.
    const std::span<uint8_t> privatePart = GetPrivatePart(*devMode);
    std::ranges::fill(privatePart, 0);
    HalftoneSetup::Init(*devMode);

    // Trailer and family block are both measured from the end of the private part: the trailer
    // fills the last bytes, and its BlockSize counts back to where the block starts.
    const DevModeTrailer trailer = DevModeTrailer::Of(model);
    std::ranges::copy(AsBytes(trailer), privatePart.last(sizeof trailer).begin());
    SetFamilyDevModeDefaults(reinterpret_cast<FamilyDevModeBlock*>(privatePart.last(trailer.BlockSize).data()), model);
}

void DevModeBuffer::Validate(const PrinterModel& model)
{
    DEVMODEW* devMode = Get();
    if (!devMode)
        return;

    // The public fields are checked in a copy and written back at the end. Those beyond the
    // record's dmSize read as zero, and whatever they are changed to is dropped.
    DEVMODEW fields = ReadPublicPart(*devMode);
    SetFixedFields(fields, model);
    // The family flags are changed in the record itself, not in the copy.
    ValidateOrientation(fields, FamilyDevModeBlock::FindWithFlags(devMode));
    ValidatePaper(fields, model);
    ValidateColor(fields, model);
    ValidateResolution(fields, model);
    // Zero and negative counts become 1.
    fields.dmCopies = static_cast<short>(Clamp<int>(fields.dmCopies, 1, model.GetCopiesLimit()));
    // The mask comes last, so a flag that the model does not support goes even if it was added
    // just before.
    fields.dmFields = (fields.dmFields | kValidatedFields) & model.DeviceCapabilities(DC_FIELDS);
    WritePublicPart(*devMode, fields);
}
