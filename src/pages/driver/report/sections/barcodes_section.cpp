// Every bar-code symbology: whether the printer draws it, and with which options.
#include "pages/driver/report/sections/sections.h"

#include "core/shared_words_ids.h"
#include "fonts/datafonts/barcode_font.h"
#include "model/barcode/barcode_options.h"
#include "model/capability_table.h"
#include "model/restricted_methods.h"
#include "pages/driver/report/sections/section_values.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "pages/fonts/barcode/barcode_words_ids.h"
#include "pages/fonts/font_ids.h"

namespace {

// An option that goes by the same number in every language.
struct NumberedBit {
    uint32_t Bit;
    const char* Number;
};

// The order here is the order in the report, whatever the values of the bits.
constexpr NumberedBit kDataMatrixLevels[] = {
    {DataMatrixCaps::kEcc000, "000"}, {DataMatrixCaps::kEcc010, "010"}, {DataMatrixCaps::kEcc040, "040"},
    {DataMatrixCaps::kEcc050, "050"}, {DataMatrixCaps::kEcc060, "060"}, {DataMatrixCaps::kEcc070, "070"},
    {DataMatrixCaps::kEcc080, "080"}, {DataMatrixCaps::kEcc090, "090"}, {DataMatrixCaps::kEcc100, "100"},
    {DataMatrixCaps::kEcc110, "110"}, {DataMatrixCaps::kEcc120, "120"}, {DataMatrixCaps::kEcc130, "130"},
    {DataMatrixCaps::kEcc140, "140"}, {DataMatrixCaps::kEcc200, "200"},
};

constexpr NumberedBit kMaxiCodeModes[] = {
    {MaxiCodeCaps::kMode2, "2"}, {MaxiCodeCaps::kMode3, "3"}, {MaxiCodeCaps::kMode4, "4"},
    {MaxiCodeCaps::kMode5, "5"}, {MaxiCodeCaps::kMode6, "6"},
};

constexpr NumberedBit kQrCodeModels[] = {{QrCodeCaps::kModel1, "1"}, {QrCodeCaps::kModel2, "2"}};
constexpr NamedBit kQrCodeModes[] = {{QrCodeCaps::kManualMode, IDS_MANUAL}, {QrCodeCaps::kAutoMode, IDS_AUTOMATIC}};
constexpr NamedBit kQrCodeMasks[] = {{QrCodeCaps::kManualMask, IDS_MANUAL}, {QrCodeCaps::kAutoMask, IDS_AUTOMATIC}};

// Only the automatic encodings can be looked up by a single bit; AddCode128 works out the manual
// one and the code sets.
constexpr NamedBit kCode128AutomaticEncodings[] = {
    {Code128Caps::kAutoEncoding, IDS_AUTOMATIC},
    {Code128Caps::kAutoAEncoding, IDS_CODE128_AUTOMATIC_A},
};

constexpr NamedBit kAztecFinders[] = {
    {AztecCaps::kAutoFinder, IDS_AUTOMATIC},
    {AztecCaps::kCompactFinder, IDS_AZTEC_COMPACT},
    {AztecCaps::kFullFinder, IDS_AZTEC_FULL_RANGE},
};

// The names are found by counting up from the first, so the seven strings need consecutive numbers
// in this order. The table also serves composite codes, whose option bits must therefore agree
// with RssCaps for these types.
constexpr NamedBit kRssTypes[] = {
    {RssCaps::kRss14, IDS_FIRST_RSS_TYPE},
    {RssCaps::kTruncated, IDS_FIRST_RSS_TYPE + 1},
    {RssCaps::kStacked, IDS_FIRST_RSS_TYPE + 2},
    {RssCaps::kOmnidirectional, IDS_FIRST_RSS_TYPE + 3},
    {RssCaps::kLimited, IDS_FIRST_RSS_TYPE + 4},
    {RssCaps::kExpanded, IDS_FIRST_RSS_TYPE + 5},
    {RssCaps::kExpandedStacked, IDS_FIRST_RSS_TYPE + 6},
};

// Tested against the same option word as kRssTypes, so none of these bits may coincide with one
// from that table.
constexpr NamedBit kCompositeTypes[] = {
    {CompositeCaps::kEan8, IDS_REPORT_EAN8},
    {CompositeCaps::kEan13, IDS_REPORT_EAN13},
    {CompositeCaps::kUpcA, IDS_REPORT_UPC_A},
    {CompositeCaps::kUpcE, IDS_REPORT_UPC_E},
    {CompositeCaps::kCode128CcAB, IDS_COMPOSITE_CODE128_CC_AB},
    {CompositeCaps::kCode128CcC, IDS_COMPOSITE_CODE128_CC_C},
};

// Looked up in the options of each drawn symbology, so these bits must stay clear of those that a
// symbology uses for itself.
constexpr NamedBit kRestrictedMethodNames[] = {
    {RestrictedMethod::kSerialization, IDS_RESTRICTED_SERIALIZATION},
    {RestrictedMethod::kVariableData, IDS_RESTRICTED_VARIABLE_DATA},
    {RestrictedMethod::kStaticPage, IDS_RESTRICTED_STATIC_PAGE},
    {RestrictedMethod::kTemplateFile, IDS_RESTRICTED_TEMPLATE_FILE},
    {RestrictedMethod::kRtc, IDS_RESTRICTED_CLOCK},
};

// Writes the lines that tell one symbology's option bits.
class OptionLines {
public:
    // Holds a reference to the page, so an object must not outlive it; the report makes a
    // temporary one for each symbology.
    OptionLines(ppVersion& page, uint32_t options) : m_page(page), m_options(options) {}

    // Writes the lines that belong to the symbology, then the restricted methods, which can apply
    // to any of them. A symbology without a case of its own gets at most that last line.
    void AddOptionsOf(BarCodeSymbology symbology) const
    {
        switch (symbology) {
        case BarCodeSymbology::Code128: AddCode128(); break;
        // The bit says what the printer cannot do, so a clear bit is reported as yes.
        case BarCodeSymbology::Pdf417: AddYesNo(IDS_REPORT_TRUNCATED, !Has(Pdf417Caps::kNoTruncated)); break;
        case BarCodeSymbology::DataMatrix: AddList("ECC", Numbers(kDataMatrixLevels)); break;
        case BarCodeSymbology::MaxiCode: AddMaxiCode(); break;
        // QR codes list their models first and then share the lines for modes and masks with Micro
        // QR, which has no models line.
        case BarCodeSymbology::QrCode: AddList(IDS_REPORT_QR_MODELS, Numbers(kQrCodeModels)); [[fallthrough]];
        case BarCodeSymbology::MicroQrCode: AddQrModesAndMasks(); break;
        case BarCodeSymbology::Aztec: AddAztec(); break;
        case BarCodeSymbology::Rss: AddList("Types", Names(kRssTypes)); break;
        case BarCodeSymbology::Composite: AddComposite(); break;
        default: break;
        }
        // Left out altogether when the joined text is empty, unlike the lists above, which keep
        // their label.
        m_page.AddLabelValueIfAny(IDS_REPORT_RESTRICTED_METHODS, JoinReportList(Names(kRestrictedMethodNames)));
    }

private:
    void AddCode128() const
    {
        // Manual encoding is the default: the bit rules it out. With no option bits set, the list
        // is the manual encoding followed by code sets A, B and C.
        const bool isManual = !Has(Code128Caps::kNoManualEncoding);
        OStringArray encodings = Names(kCode128AutomaticEncodings);
        if (isManual)
            encodings.Add(m_page.LoadString(IDS_MANUAL));
        // The code sets can be chosen by hand or be offered as fixed encodings. With
        // kNoManualEncoding and kFixedEncoding both set, the three sets are listed without the
        // manual entry; with kNoManualEncoding alone, neither appears.
        if (isManual || Has(Code128Caps::kFixedEncoding)) {
            for (const int codeSet : {IDS_CODE128_SET_A, IDS_CODE128_SET_B, IDS_CODE128_SET_C})
                encodings.Add(m_page.LoadString(codeSet));
        }
        AddList(IDS_REPORT_ENCODINGS, encodings);
    }

    void AddMaxiCode() const
    {
        AddList(IDS_REPORT_MODES, Numbers(kMaxiCodeModes));
        AddYesNo(IDS_REPORT_ZIPPER_BLOCK, Has(MaxiCodeCaps::kZipperBlock));
        AddYesNo(IDS_REPORT_CONTRAST_BLOCK, Has(MaxiCodeCaps::kContrastBlock));
    }

    void AddQrModesAndMasks() const
    {
        AddList(IDS_REPORT_MODES, Names(kQrCodeModes));
        AddList(IDS_REPORT_MASKS, Names(kQrCodeMasks));
    }

    void AddAztec() const
    {
        AddYesNo(IDS_REPORT_WHITE_ON_BLACK, Has(AztecCaps::kWhiteOnBlack));
        AddList(IDS_REPORT_FINDER_PATTERNS, Names(kAztecFinders));
    }

    void AddComposite() const
    {
        // A composite code joins a linear bar code with a second part, so its types are the RSS
        // ones followed by those in kCompositeTypes, in one list.
        OStringArray types = Names(kRssTypes);
        types.Append(Names(kCompositeTypes));
        AddList("Types", types);
    }

    // Given several bits at once, this is true as soon as one of them is set.
    bool Has(uint32_t bit) const { return (m_options & bit) != 0; }
    OStringArray Names(std::span<const NamedBit> names) const { return NameSetBits(m_page, m_options, names); }

    OStringArray Numbers(std::span<const NumberedBit> numbers) const
    {
        OStringArray items;
        // Collects the numbers in the table's order. If the bits for 000 and 200 are set, the
        // result is "000" and "200", and with no bit set it is empty.
        for (const auto& [bit, number] : numbers) {
            if (Has(bit))
                items.Add(number);
        }
        return items;
    }

    void AddYesNo(int label, bool yes) const { m_page.AddLabelValue(label, yes ? IDS_YES : IDS_NO); }

    void AddList(const ULocaleString& label, const OStringArray& items) const
    {
        m_page.AddLabelValue(label, JoinReportList(items));
    }

    ppVersion& m_page;
    uint32_t m_options;
};

// The first Code 39 entry stands for the variant with the full character set.
bool IsSymbologyDrawn(BarCodeSymbology symbology, const BarCodeCapabilities& record)
{
    // For Code 39, a record with flags but also kNoFullAscii counts as not drawn, because its
    // heading stands for the full variant. For other symbologies the same bit may mean something
    // else, hence the test of the symbology first.
    const bool lacksVariant = symbology == BarCodeSymbology::Code39 && (record.options & Code39Caps::kNoFullAscii);
    // A record whose flags are all zero means that the printer does not draw the symbology,
    // whatever its options say.
    return record.flags != 0 && !lacksVariant;
}

bool IsAttachableSupplemental(BarCodeSymbology symbology, const BarCodeCapabilities& record)
{
    using namespace SupplementalCaps;
    // One bit for each attached position; a single one is enough, and the report does not tell
    // which.
    constexpr uint32_t kAnyPosition = kAttached1 | kAttached2 | kAttached3 | kAttached4 | kAttached5;
    // The symbology has to be checked as well, since the option bits have a different meaning in
    // the records of other symbologies.
    return (symbology == BarCodeSymbology::Supplemental2 || symbology == BarCodeSymbology::Supplemental5) &&
           (record.options & kAnyPosition);
}

}  // namespace

void ReportBarcodeCapabilities(ppVersion& page)
{
    // The order of the headings comes from the font's own list, not from the numbers of the
    // enumeration.
    for (const BarCodeSymbology symbology : DataFont_BarCode::GetSymbologyOrder()) {
        const BarCodeCapabilities& record = CapabilityTable::RecordAt(page.GetCapabilities(), symbology);
        // The string is found by the symbology's number, so the names must be numbered like the
        // enumeration, even though the headings follow another order.
        page.AddHeading(IDS_FIRST_SYMBOLOGY + static_cast<int>(symbology));
        if (IsSymbologyDrawn(symbology, record)) {
            page.AddLabelValue(IDS_SUPPORTED, IDS_YES);
            OptionLines(page, record.options).AddOptionsOf(symbology);
        } else {
            // The supplemental codes of 2 and 5 digits get a third answer here: not drawn alone,
            // but possible next to another bar code. This is asked only once the symbology has
            // failed as a code of its own, and no option lines follow.
            page.AddLabelValue(IDS_SUPPORTED, IsAttachableSupplemental(symbology, record) ? IDS_ONLY_ATTACHED : IDS_NO);
        }
    }
}
