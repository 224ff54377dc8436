// The halftone block and its dialogs.
#include "stock/halftone_setup.h"

#include "halftone/htui_ids.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// Runs `fillIn` on the next dialog that this thread shows, then presses a button.
void AnswerDialog(std::function<void(HWND)> fillIn, int button)
{
    // Static because the timer procedure below is a plain function pointer and can capture
    // nothing. There is one slot, so a second call before the first dialog is answered would
    // replace its answer.
    static std::function<void(HWND)> answer;
    // Captures by copy, since AnswerDialog has returned by the time the dialog appears.
    answer = [=](HWND dialog) {
        fillIn(dialog);
        SendMessageW(dialog, WM_COMMAND, button, 0);
    };
    // The timer belongs to the thread and is served by the dialog's own message loop. It must
    // therefore be set before the call that shows the dialog, which returns only once the dialog
    // is closed.
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) {
        // Until a window of this thread is active the tick does nothing and the next one tries
        // again.
        if (const HWND dialog = GetActiveWindow()) {
            // Stopped before answering, so that messages handled during the answer cannot bring
            // another tick that answers again.
            KillTimer(nullptr, timer);
            answer(dialog);
        }
    });
}

// The timer may come before the dialog's first painting.
void Photograph(HWND dialog, const std::string& name)
{
    ShowWindow(dialog, SW_SHOW);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SaveScreenshot(dialog, name);
}

TEST(HalftoneSetup, PatternFollowsTheResolution)
{
    // The pairs 179/180, 399/400 and 2399/2400 lie on both sides of a limit.
    constexpr std::pair<int, DWORD> kCases[] = {{179, 3}, {180, 5},   {399, 5},   {400, 7},
                                                {900, 9}, {1200, 11}, {2399, 13}, {2400, 15}};
    for (const auto& [resolution, pattern] : kCases) {
        DEVHTINFO info;
        HalftoneSetup::SetDefaultDeviceInfo(info, resolution);
        EXPECT_EQ(info.HTPatternSize, pattern) << resolution;
    }
}

TEST(HalftoneSetup, BlockMustLieInsideThePrivatePart)
{
    // Find returns an address, so the block has to follow the public part directly, as it does in
    // a real device mode.
    struct {
        DEVMODEW Public;
        HalftoneBlock Block;
        char Rest[4];
    } record{};
    record.Public.dmSize = sizeof(DEVMODEW);
    record.Public.dmDriverExtra = 165;
    record.Public.dmPrintQuality = 600;
    record.Public.dmYResolution = 300;
    HalftoneSetup::Init(record.Public);
    EXPECT_EQ(HalftoneSetup::Find(&record.Public), &record.Block);
    // The two resolutions differ to show which one counts: 300, not the print quality of 600.
    EXPECT_EQ(record.Block.DeviceInfo.DevPelsDPI, 300u);

    // One byte more than the private part of 165 holds.
    record.Block.Size = 166;
    EXPECT_EQ(HalftoneSetup::Find(&record.Public), nullptr);
    // Now the block fits its private part exactly, but 164 bytes are too few for a block.
    record.Block.Size = record.Public.dmDriverExtra = 164;
    EXPECT_EQ(HalftoneSetup::Find(&record.Public), nullptr);
}

TEST(HalftoneSetup, ExcessiveGammaResetsTheWholeColorInfo)
{
    COLORINFO info{};
    info.BlueGamma = 65535;
    HalftoneSetup::ValidateColorInfo(info);
    // Still 0, so the largest gamma allowed did not cause a reset.
    EXPECT_EQ(info.MagentaInCyanDye, 0);
    info.BlueGamma = 65536;
    HalftoneSetup::ValidateColorInfo(info);
    EXPECT_EQ(info.BlueGamma, 10000);
    // One step further, even a field that was not at fault gets its default.
    EXPECT_EQ(info.MagentaInCyanDye, 2720);
    info.RedGamma = -1;
    HalftoneSetup::ValidateColorInfo(info);
    EXPECT_EQ(info.RedGamma, 10000);
}

TEST(HalftoneSetup, DialogsEditInPlace)
{
    COLORADJUSTMENT adjustment{};
    const auto darken = [](HWND dialog) {
        SetDlgItemTextW(dialog, IDC_BRIGHTNESS, L"-20");
        Photograph(dialog, "halftone-color-adjustment");
    };
    AnswerDialog(darken, IDCANCEL);
    // A cancelled dialog returns 0 and leaves the structure untouched; an accepted one returns a
    // positive value.
    EXPECT_EQ(HalftoneSetup::ColorAdjustment(L"Label 1", nullptr, nullptr, adjustment, true, true), 0);
    EXPECT_EQ(adjustment.caBrightness, 0);
    AnswerDialog(darken, IDOK);
    EXPECT_GT(HalftoneSetup::ColorAdjustment(L"Label 1", nullptr, nullptr, adjustment, true, true), 0);
    EXPECT_EQ(adjustment.caBrightness, -20);

    DEVHTINFO defaults, edited;
    HalftoneSetup::SetDefaultDeviceInfo(defaults, 203);
    HalftoneSetup::SetDefaultDeviceInfo(edited, 600);
    // The defaults are those for 203 dots per inch and the edited values those for 600, so
    // pressing the defaults button makes a visible difference.
    DEVHTADJDATA data{0, 203, 203, &defaults, &edited};
    AnswerDialog(
        [](HWND dialog) {
            SendMessageW(dialog, WM_COMMAND, IDC_DEFAULTS, 0);
            Photograph(dialog, "halftone-device-adjustment");
        },
        IDOK);
    EXPECT_GT(HalftoneSetup::DeviceColorAdjustment(L"Label 1", data), 0);
    // 203 lies in the range from 180 to 399, whose pattern is 5, the 6x6 one.
    EXPECT_EQ(edited.HTPatternSize, HT_PATSIZE_6x6_M);
}

}  // namespace
