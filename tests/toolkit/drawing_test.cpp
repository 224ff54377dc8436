// Colours, pictures, and what the controls look like.
#include "common/import_redirection.h"
#include "common/picture.h"
#include "support/test_files.h"
#include "toolkit/character_grid.h"
#include "toolkit/color.h"
#include "toolkit/image.h"
#include "toolkit/list_view.h"
#include "toolkit/pop_button.h"
#include "toolkit/slider.h"
#include "toolkit/test_dialog.h"
#include "toolkit/visual_style.h"

#include <numeric>
#include <shlwapi.h>

namespace {

using Image = DialogTest;
using Appearance = DialogTest;

// Checks colour codes, bitmap loading and the painted look of controls by reading pixels back.
// System answers that vary between machines, such as colours and theming, are replaced by
// redirecting the import, so the expected values can be fixed. Some tests also save a screenshot
// to look at.
TEST(Color, NamesSystemColoursAndTheirBlends)
{
    const auto system = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetSysColor, [](auto, int index) -> DWORD {
        if (index == COLOR_BTNFACE)
            return RGB(240, 240, 240);
        return index == COLOR_HIGHLIGHT ? RGB(0, 120, 215) : RGB(255, 255, 255);
    });
    // 0xCC plus an index names a system colour, so 0x0D gives COLOR_HIGHLIGHT. The first blend
    // matches a quarter of the highlight and three quarters of the button face: blue is 215 / 4 +
    // 180 = 233.75, cut to 233. An 0xEE code without a blend, and a plain colour, come through
    // unchanged.
    const std::pair<uint32_t, COLORREF> cases[] = {
        {0xCC00000D, RGB(0, 120, 215)}, {0xEE000001, RGB(180, 210, 233)}, {0xEE000002, RGB(252, 252, 252)},
        {0xEE000003, 0xEE000003},       {0x00FF0000, RGB(0, 0, 255)},
    };
    for (const auto& [code, color] : cases)
        EXPECT_EQ(COLORREF{UColor(code)}, color);
}

// One red pixel.
Bytes MakeBitmapFile(DWORD statedSize)
{
    Bytes file;
    // The file header takes 14 bytes and the info header 40, so the pixels start at 54.
    AppendRecord(file, BITMAPFILEHEADER{.bfType = 0x4D42, .bfSize = statedSize, .bfOffBits = 54});
    AppendRecord(file, BITMAPINFOHEADER{.biSize = 40, .biWidth = 1, .biHeight = 1, .biPlanes = 1, .biBitCount = 24});
    // Stored low byte first, this is blue 0, green 0, red 255 and one byte of padding, as bitmap
    // rows are aligned to four bytes.
    AppendRecord<uint32_t>(file, 0x00FF0000);
    return file;
}

TEST_F(Image, ReadsABitmapFileNoFurtherThanItsDataOrItsStatedSize)
{
    Attached<UImage> image(this, IDC_IMAGE);
    const auto shown = [&] { return reinterpret_cast<HBITMAP>(image.Send(STM_GETIMAGE, IMAGE_BITMAP)); };

    // The stated size is far larger than the 58 bytes present, and the picture must load from what
    // is there.
    image.SetBitmapFileImage(MakeBitmapFile(0x7FFFFFFF));
    const HBITMAP bitmap = shown();
    EXPECT_EQ(CaptureBitmap(bitmap).Pixels, std::vector{RGB(255, 0, 0)});
    // Empty data leaves the current bitmap in place.
    image.SetBitmapFileImage({});
    EXPECT_EQ(shown(), bitmap);

    image.SetSystemIcon(IDI_EXCLAMATION);
    // Type 0 means that the handle is no longer a GDI object: the control owned the bitmap and
    // deleted it when the icon replaced it. The pixels therefore had to be captured earlier.
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_EQ(LOWORD(image.GetStyle()), SS_ICON);

    // A stated size of 10 does not even cover the file header, so no bitmap results, although all
    // the data is present.
    image.SetBitmapFileImage(MakeBitmapFile(10));
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(Appearance, PopButtonsPointToWhereTheirMenusOpen)
{
    Attached<UPopButton> below(this, IDC_FIRST_POP);
    Attached<UPopButton> right(this, IDC_SECOND_POP);
    below.CreateMenu(UPopButton::Placement::Below);
    right.CreateMenu(UPopButton::Placement::Right);
    right.Enable(false);

    // The slider, list view and grid are set up for the screenshot; the pixel checks below concern
    // the two buttons.
    Attached<UText> label(this, IDC_LABEL);
    Attached<USlider> slider(this, IDC_SLIDER);
    slider.AddBuddy(&label);
    slider.SetRange(-100, 100, 1, true);
    slider.SetTickFrequency(25);
    slider.SetValue(-25);

    Attached<UListView> view(this, IDC_VIEW);
    view.InsertColumn("Resident font");
    view.InsertColumn("Points", UListView::kWidthFromTitle, LVCFMT_RIGHT);
    view.SetSortArrow(0, UListView::SortArrow::Up);
    view.SelectOnly(view.AddItem("Label Sans\t12"));

    Attached<UCharacterGrid> grid(this, IDC_GRID);
    std::vector<wchar_t> characters(256);
    std::iota(characters.begin(), characters.end(), 0);
    grid.SetCharacters(characters);
    grid.SetFonts({.lfHeight = -12, .lfFaceName = L"Liberation Sans"});
    grid.SetCellSelected('A', true);

    RedrawWindow(GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SaveScreenshot(GetHandle(), "toolkit");

    const Picture down = CaptureWindow(below.GetHandle());
    const Picture sideways = CaptureWindow(right.GetHandle());
    // Taken from the first button but used for both, so the two must be equally high in the dialog
    // template.
    const int middle = down.Height / 2;
    // Two probe points tell the arrows apart. The pixel at 8 from the right and 3 above the middle
    // lies outside the downward arrow but inside the sideways one, which is grey because that
    // button is disabled.
    EXPECT_EQ(down.At(down.Width - 10, middle - 1), GetSysColor(COLOR_BTNTEXT));
    EXPECT_NE(down.At(down.Width - 8, middle - 3), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(sideways.At(sideways.Width - 8, middle - 3), GetSysColor(COLOR_GRAYTEXT));
}

HRESULT CALLBACK ReportVersion6(DLLVERSIONINFO* version)
{
    version->dwMajorVersion = 6;
    return S_OK;
}

BOOL WINAPI ReportUnthemedApplication()
{
    return FALSE;
}

// Wine's common controls call themselves version 5 even when they are themed.
TEST_F(Appearance, PopButtonsAreThemedWithCommonControls6)
{
    Attached<UPopButton> button(this, IDC_FIRST_POP);
    button.Invalidate();
    // Captured before the redirection starts, as the reference for both comparisons below.
    const Picture classic = CaptureWindow(button.GetHandle());

    bool applicationThemed = true;
    const auto system =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetProcAddress, [&](auto original, HMODULE module, LPCSTR name) {
            // The answer does not depend on the module asked. Casting through void* avoids a
            // compiler warning about unlike function types.
            if (std::string_view(name) == "DllGetVersion")
                return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ReportVersion6));
            if (std::string_view(name) == "IsAppThemed" && !applicationThemed)
                return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ReportUnthemedApplication));
            return original(module, name);
        });
    ASSERT_TRUE(IsVisualStyleActive());
    button.Invalidate();
    EXPECT_FALSE(CaptureWindow(button.GetHandle()) == classic);
    SaveScreenshot(button.GetHandle(), "toolkit-themed-button");

    // The redirection captured this flag by reference, so the next lookup of IsAppThemed gets the
    // unthemed answer. This works as long as the style check looks the function up again and does
    // not cache it.
    applicationThemed = false;
    EXPECT_FALSE(IsVisualStyleActive());
    button.Invalidate();
    EXPECT_TRUE(CaptureWindow(button.GetHandle()) == classic);
}

}  // namespace
