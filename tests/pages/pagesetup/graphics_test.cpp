// The Graphics page and its dialogs.
#include "common/import_redirection.h"
#include "common/picture.h"
#include "pages/pagesetup/graphics/color_adjustment_ids.h"
#include "pages/pagesetup/graphics/color_setup_ids.h"
#include "pages/pagesetup/graphics/dithering_setup_ids.h"
#include "pages/pagesetup/graphics/graphics_ids.h"
#include "support/preferences_test.h"

#include <array>

namespace {

// The controls of the system's halftone dialogs.
namespace HalftoneControl {
// The dialogs belong to Windows, so their controls are known here by number. Pattern is in the
// dithering setup, the other three in the colour adjustment.
constexpr int kRedGamma = 101;
constexpr int kBrightness = 110;
constexpr int kNegative = 112;
constexpr int kPattern = 120;
}  // namespace HalftoneControl

// Fixture for the Graphics page. Tests change the page or one of its dialogs, compare captured
// pictures of the preview, and read the result from the accepted device mode after the sheet has
// finished.
class GraphicsPageTest : public PreferencesTest {
protected:
    using Words = std::array<int16_t, 12>;
    // Start of the twelve words. Judging by the tests, word 0 is the method, 1 the brightness, 2
    // the contrast and 5 the blue; 6, 8 and 9 hold the ordered, diffusion and lattice variants,
    // and 10 is a set of flags.
    static constexpr size_t kOptionsOffset = 1036;

    [[nodiscard]] static Picture Preview(const OpenDialog& sheet)
    {
        return CaptureWindow(sheet.Control(IDC_DITHER_PREVIEW));
    }
    [[nodiscard]] static RegistryKey UserGraphics() { return UserSettings() / L"Graphics"; }

    // One bit a pixel, 101 by 40; the half of the rows that is stored first is black, the other white.
    [[nodiscard]] static std::string HalfBlackBitmap(BITMAPINFOHEADER header = kHalfBlackHeader)
    {
        // 101 pixels need 13 bytes, and a bitmap row is padded to a multiple of four, so each row
        // takes 16. Half of the 40 rows is 20.
        constexpr size_t kHalf = 16 * 20;
        // The pixels start at 62: 14 bytes of file header, 40 of bitmap header and two palette
        // entries of 4. Entry 0 is black and entry 1 white, so zero bytes make the black half.
        return BytesOf(BITMAPFILEHEADER{MAKEWORD('B', 'M'), 0, 0, 0, 62}) + BytesOf(header) + BytesOf(0) +
               BytesOf(0xFFFFFF) + std::string(kHalf, '\0') + std::string(kHalf, '\xFF');
    }
    // A positive height means that the bottom row is stored first, which puts the black half at
    // the bottom. Tests copy this header and change single fields.
    static constexpr BITMAPINFOHEADER kHalfBlackHeader{40, 101, 40, 1, 1, BI_RGB, 0, 0, 0, 0, 0};

    // Each call overwrites the same file, so a second call also shows that the picture is read
    // again although its path has not changed.
    void ChooseSample(const OpenDialog& sheet, const std::string& bytes)
    {
        WriteBytes(ScratchFolder() / "sample.bmp", bytes);
        sheet.Command(IDM_CHOOSE_SAMPLE);
        m_ui->ChooseFile((ScratchFolder() / "sample.bmp").wstring());
        sheet.Focus(IDC_RESOLUTION);
    }

    OpenDialog OpenColorSetup(const OpenDialog& sheet) { return OpenWith(sheet, IDC_COLOR_SETUP, IDC_INK_MODE); }
};

}  // namespace

TEST_F(GraphicsPageTest, ThePreviewFollowsAnOpenDialogAndCancelRestoresTheSettings)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Graphics");
    // The method decides which dialog the colour adjustment button opens. With diffusion it is the
    // driver's own, while the method a new printer starts with leads to the system's dialog.
    sheet.Click(IDC_DITHER_DIFFUSION);
    const Picture before = Preview(sheet);

    OpenDialog dialog = OpenWith(sheet, IDC_COLOR_ADJUSTMENT, IDC_BRIGHTNESS);
    // Captured again with the dialog open, so that the wait below sees the effect of the slider
    // and not that of opening the dialog.
    const Picture whileOpen = Preview(sheet);
    dialog.Slide(IDC_BRIGHTNESS, -60);
    EXPECT_EQ(dialog.Text(IDC_BRIGHTNESS_VALUE), L"-60");
    // Polls, because the redrawn preview need not be there when the slider call returns.
    WaitUntil([&] { return Preview(sheet) != whileOpen; }, "a darker preview");
    Close(dialog, IDCANCEL);
    WaitUntil([&] { return Preview(sheet) == before; }, "the former preview");

    dialog = OpenWith(sheet, IDC_COLOR_ADJUSTMENT, IDC_BRIGHTNESS);
    dialog.Slide(IDC_CONTRAST, 25);
    dialog.Slide(IDC_BLUE, -100);
    dialog.Click(IDC_FLIP_PICTURE);
    Close(dialog);
    Finish(sheet);
    // Brightness is 0, so Cancel dropped the -60. Contrast and blue hold the new values, and the
    // flags went from 0x10 to 0x12 for the flipped picture.
    EXPECT_EQ(Accepted<Words>(kOptionsOffset), (Words{4, 0, 25, 0, 0, -100, 2, 2, 0, 18, 0x12, 0}));
}

TEST_F(GraphicsPageTest, EachMethodOffersItsOwnVariants)
{
    const struct {
        int Method;
        const wchar_t* Current;
        const wchar_t* Chosen;
    } cases[] = {
        {IDC_DITHER_ORDERED, L"8 x 8 dots", L"2 x 2 dots"},
        {IDC_DITHER_DIFFUSION, L"Floyd-Steinberg", L"Burkes"},
        {IDC_DITHER_LATTICE, L"A = 872, B = 1278, C = 1873", L"A = 1278, B = 1873, C = 2745"},
    };
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Graphics");
    EXPECT_FALSE(sheet.IsEnabled(IDC_DITHER_MODEL));
    // Thresholding has no variants to choose from, so its setup button is greyed.
    sheet.Click(IDC_DITHER_THRESHOLD);
    EXPECT_FALSE(sheet.IsEnabled(IDC_DITHERING_SETUP));

    // Each pass first checks the variant that the method starts with, then chooses another and
    // moves on to the next method.
    for (const auto& [method, current, chosen] : cases) {
        sheet.Click(method);
        const OpenDialog dialog = OpenWith(sheet, IDC_DITHERING_SETUP, IDC_DITHER_VARIANT);
        EXPECT_EQ(dialog.Text(IDC_DITHER_VARIANT), current);
        dialog.Select(IDC_DITHER_VARIANT, chosen);
        Close(dialog);
    }
    Finish(sheet);
    // The choices for all three methods are kept, though only the lattice, method 3, is in force:
    // 0 for 2 x 2, 3 for Burkes and 19 for the second lattice.
    EXPECT_EQ(Accepted<Words>(kOptionsOffset), (Words{3, 0, 0, 0, 0, 0, 0, 2, 3, 19, 0x10, 0}));
}

TEST_F(GraphicsPageTest, HalftoningIsSetUpInTheSystemsDialogs)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Graphics");
    const Picture plain = Preview(sheet);
    const auto adjust = [&](int control, const wchar_t* value) {
        const OpenDialog dialog = OpenWith(sheet, IDC_COLOR_ADJUSTMENT, HalftoneControl::kBrightness);
        dialog.Type(control, value);
        Close(dialog);
        sheet.Focus(IDC_RESOLUTION);
    };
    adjust(HalftoneControl::kRedGamma, L"40000");
    EXPECT_NE(Preview(sheet), plain);
    // 10000 is a gamma of 1, the neutral value. It undoes the step before, so that only brightness
    // and negative are left to be accepted.
    adjust(HalftoneControl::kRedGamma, L"10000");
    adjust(HalftoneControl::kBrightness, L"30");

    OpenDialog dialog = OpenWith(sheet, IDC_COLOR_ADJUSTMENT, HalftoneControl::kBrightness);
    dialog.Click(HalftoneControl::kNegative);
    Close(dialog);
    dialog = OpenWith(sheet, IDC_DITHERING_SETUP, HalftoneControl::kPattern);
    dialog.Select(HalftoneControl::kPattern, 1);
    Close(dialog);
    Finish(sheet);
    // Method 2 is the halftoning. The flags are the usual 0x10 with 4 for the negative.
    EXPECT_EQ(Accepted<Words>(kOptionsOffset), (Words{2, 30, 0, 0, 0, 0, 2, 2, 0, 18, 0x14, 0}));
    // The pattern's index is kept outside the twelve words, 12 bytes past the public part of the
    // device mode.
    EXPECT_EQ(RecordFrom<DWORD>(m_accepted->substr(sizeof(DEVMODEW) + 12)), 1u);
}

TEST_F(GraphicsPageTest, AGammaOfZeroIsPreviewedAsNeutral)
{
    m_driver.AddPrinter(kLabel1);
    std::string devMode = LoadedDriver::DefaultDevMode(kLabel1.Name);
    const OpenDialog sheet = Open(L"Graphics");
    const Picture neutral = Preview(sheet);
    Finish(sheet, IDCANCEL);

    // The red, green and blue gammas are three neighbouring 16-bit fields, so six zero bytes
    // starting at the red one clear them all.
    devMode.replace(sizeof(DEVMODEW) + 140 + offsetof(COLORADJUSTMENT, caRedGamma), 6, 6, '\0');
    EXPECT_EQ(Preview(Open(L"Graphics", kLabel1, devMode)), neutral);
}

TEST_F(GraphicsPageTest, TheUsersPictureIsShownUprightAndRemembered)
{
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Graphics");
    // With a threshold, black and white stay pure, so the pixels can be compared exactly.
    sheet.Click(IDC_DITHER_THRESHOLD);
    const auto aboveAndBelowCentre = [&] {
        const Picture preview = Preview(sheet);
        return std::pair(preview.At(preview.Width / 2, preview.Height / 2 - 15),
                         preview.At(preview.Width / 2, preview.Height / 2 + 15));
    };

    ChooseSample(sheet, HalfBlackBitmap());
    EXPECT_EQ(aboveAndBelowCentre(), std::pair(RGB(255, 255, 255), RGB(0, 0, 0)));
    // A negative height marks a bitmap stored from the top row down. The same bytes now put the
    // black half above.
    BITMAPINFOHEADER topDown = kHalfBlackHeader;
    topDown.biHeight = -topDown.biHeight;
    ChooseSample(sheet, HalfBlackBitmap(topDown));
    EXPECT_EQ(aboveAndBelowCentre(), std::pair(RGB(0, 0, 0), RGB(255, 255, 255)));

    // Posted rather than sent, so that the test can go on to answer the menu instead of waiting
    // for the handler to return.
    PostMessageW(sheet.Control(IDC_DITHER_PREVIEW), WM_RBUTTONDOWN, 0, 0);
    const OpenMenu menu = m_ui->WaitForMenu();
    EXPECT_TRUE(menu.IsEnabled(IDM_DEFAULT_SAMPLE) && menu.IsChecked(IDM_SCALE_TO_FIT));
    menu.Choose(IDM_SCALE_TO_FIT);
    const Picture unscaled = Preview(sheet);
    int black = 0;
    for (int x = 0; x < unscaled.Width; ++x)
        black += unscaled.At(x, unscaled.Height / 2 - 2) == RGB(0, 0, 0);
    // Unscaled, one column of the picture is one pixel wide. The row just above the centre lies in
    // the black half, so it has 101 black pixels.
    EXPECT_EQ(black, 101);

    Finish(sheet);
    EXPECT_EQ(UserGraphics().Text(L"Sample Bitmap"), (ScratchFolder() / "sample.bmp").wstring());
    EXPECT_EQ(UserGraphics().Flag(L"Scale To Fit"), false);
    EXPECT_EQ(UserGraphics().Flag(L"Lock Aspect Ratio"), false);
}

TEST_F(GraphicsPageTest, ADamagedPictureFallsBackToTheSample)
{
    // The field may be a LONG, DWORD or WORD, hence the deduced type; 64 bits hold every value
    // that is passed.
    const auto with = [](auto BITMAPINFOHEADER::*field, int64_t value) {
        BITMAPINFOHEADER header = kHalfBlackHeader;
        header.*field = value;
        return HalfBlackBitmap(header);
    };
    // Each file breaks one thing: the signature, the header's completeness or a single field. The
    // header size of 0xFFFFFFF8 wraps to 6 when 14 is added in 32 bits. 41 rows need 656 bytes
    // where 640 are present, and INT32_MIN has no positive counterpart.
    const std::string files[] = {
        "GIF89a",
        HalfBlackBitmap().substr(0, 30),
        with(&BITMAPINFOHEADER::biSize, 0xFFFFFFF8),
        with(&BITMAPINFOHEADER::biWidth, -101),
        with(&BITMAPINFOHEADER::biHeight, 0),
        with(&BITMAPINFOHEADER::biHeight, 41),
        with(&BITMAPINFOHEADER::biHeight, INT32_MIN),
        with(&BITMAPINFOHEADER::biBitCount, 0),
        with(&BITMAPINFOHEADER::biCompression, BI_RLE8),
    };
    m_driver.AddPrinter(kLabel1);
    const OpenDialog sheet = Open(L"Graphics");
    const Picture sample = Preview(sheet);
    for (const std::string& file : files) {
        ChooseSample(sheet, file);
        EXPECT_TRUE(Preview(sheet) == sample) << &file - files;
    }
    Finish(sheet);
    EXPECT_EQ(UserGraphics().Text(L"Sample Bitmap"), L"");
}

TEST_F(GraphicsPageTest, ColourAndResolutionReachTheDeviceMode)
{
    m_driver.AddPrinter(kLabel1);
    m_driver.AddPrinter(kLabel3);
    OpenDialog sheet = Open(L"Graphics");
    EXPECT_EQ(sheet.Items(IDC_COLOR), Texts{LocaleText(1401)});
    EXPECT_FALSE(sheet.IsEnabled(IDC_COLOR_MATCHING) || sheet.IsEnabled(IDC_COLOR_SETUP));
    Finish(sheet, IDCANCEL);

    sheet = Open(L"Graphics", kLabel3);
    sheet.Select(IDC_RESOLUTION, L"300 dpi x 600 dpi");
    // One choice in this list sets two fields, the method and the intent.
    sheet.Select(IDC_COLOR_MATCHING, 2);
    Finish(sheet);
    EXPECT_EQ(std::pair(AcceptedDevMode().dmPrintQuality, AcceptedDevMode().dmYResolution),
              (std::pair<short, short>(300, 600)));
    EXPECT_EQ(AcceptedDevMode().dmICMMethod, DWORD{DMICMMETHOD_SYSTEM});
    EXPECT_EQ(AcceptedDevMode().dmICMIntent, DWORD{DMICM_CONTRAST});

    sheet = Open(L"Graphics", kLabel3);
    // Monochrome leaves nothing to match, so the matching loses its selection and is accepted as
    // none.
    sheet.Select(IDC_COLOR, 0);
    EXPECT_EQ(sheet.Selection(IDC_COLOR_MATCHING), -1);
    Finish(sheet);
    EXPECT_EQ(AcceptedDevMode().dmColor, DMCOLOR_MONOCHROME);
    EXPECT_EQ(AcceptedDevMode().dmICMMethod, DWORD{DMICMMETHOD_NONE});
}

TEST_F(GraphicsPageTest, OnlySpotColoursCanBeChosenAndOneMustStay)
{
    constexpr COLORREF kMixed = RGB(1, 2, 3);
    AppendModelData("Model.d", "[KEVO3 Color]\r\nColor.Spot=2,3");
    m_driver.AddPrinter(kLabel3);
    // Stands in for the system's colour dialog and answers at once with a colour that can be
    // recognised in the stored data.
    const auto chooser = REDIRECT_IMPORT(m_driver.Module(), ChooseColorW, [](auto, CHOOSECOLORW* request) {
        request->rgbResult = kMixed;
        return TRUE;
    });
    const OpenDialog sheet = Open(L"Graphics", kLabel3);
    OpenDialog dialog = OpenColorSetup(sheet);
    dialog.Select(IDC_INK_MODE, LocaleText(2251));
    // In this mode the four inks are fixed: their swatches are shown, but nothing can be changed.
    for (int ink = 0; ink < 4; ++ink) {
        EXPECT_TRUE(dialog.IsVisible(IDC_INK_SWATCH_1 + ink));
        EXPECT_FALSE(dialog.IsEnabled(IDC_INK_COLOR_1 + ink) || dialog.IsEnabled(IDC_INK_SWATCH_1 + ink));
    }
    EXPECT_EQ(dialog.Text(IDC_INK_COLOR_4), L"Black");

    dialog.Select(IDC_INK_MODE, LocaleText(2252));
    EXPECT_TRUE(dialog.IsVisible(IDC_LAST_OF_THREE_NOTE));
    EXPECT_FALSE(dialog.IsEnabled(IDC_USE_INK_4));
    EXPECT_EQ(dialog.Selection(IDC_INK_COLOR_4), -1);
    // With no station in use OK is refused, and the dialog stays open for the steps below.
    for (const int box : {IDC_USE_INK_1, IDC_USE_INK_2, IDC_USE_INK_3})
        dialog.SetCheck(box, false);
    dialog.Click(IDOK);
    EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(4154));

    dialog.SetCheck(IDC_USE_INK_1, true);
    dialog.Select(IDC_INK_COLOR_1, L"Orange");
    dialog.SetCheck(IDC_USE_INK_3, true);
    // This last entry of the list asks for a colour through the replaced dialog, so the station
    // gets the mixed one.
    dialog.Select(IDC_INK_COLOR_3, LocaleText(2225));
    EXPECT_EQ(dialog.Selection(IDC_INK_COLOR_3), 24);
    Close(dialog);

    // The stations' records are four words apart: the first colour is word 3 and the third word
    // 11. Orange is 0x007FFF because red is the lowest byte. Bit 0 of word 6 is clear as station 2
    // was left unticked.
    const auto stored = RecordFrom<std::array<uint32_t, 19>>(Settings(kLabel3).Binary(L"Spot Color").value());
    EXPECT_EQ((std::array{stored[0], stored[3], stored[6] & 1, stored[11]}),
              (std::array<uint32_t, 4>{1, 0x007FFF, 0, kMixed}));
}

TEST_F(GraphicsPageTest, OneFamilyListsItsStationsFromTheOtherEnd)
{
    // Makes up the data of a family called "rin" from that of another, with an empty ini file
    // whose name starts alike. Both must be in place before the printer is added.
    WriteArchive("rin", ReadArchive("nor"));
    WriteBytes(InstalledDriverFolder() / "rincv.ini", "");
    PrinterSetup printer = kLabel3;
    printer.DataFile = L"rincv.ini";
    m_driver.AddPrinter(printer);

    const OpenDialog dialog = OpenColorSetup(Open(L"Graphics", printer));
    EXPECT_EQ(dialog.Text(IDC_USE_INK_1), L"Station &4:");
    // Renaming the boxes must not part them from their lists: the colour still directly follows
    // its box in the window order, and so in the tab order.
    EXPECT_EQ(GetWindow(dialog.Control(IDC_USE_INK_2), GW_HWNDNEXT), dialog.Control(IDC_INK_COLOR_2));
    EXPECT_EQ(dialog.Text(IDC_FIRST_STATION_NOTE), L"Printed last");
    EXPECT_EQ(dialog.Text(IDC_LAST_OF_FOUR_NOTE), L"Printed first");
}
