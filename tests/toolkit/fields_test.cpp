// Combo boxes, edit fields, measurement edits and sliders.
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/measurement_edit.h"
#include "toolkit/slider.h"
#include "toolkit/test_dialog.h"

#include <climits>

namespace {

using ComboBox = DialogTest;
using Edit = DialogTest;
using MeasurementEdit = DialogTest;
using Slider = DialogTest;

// Types into edits, combo boxes and measurement fields character by character, and checks the text
// and value that remain; sliders are driven by key messages. Type clears the field and then sends
// WM_CHAR messages, so the input filters see each key, whereas setting a text directly is used
// where a value outside the limits is wanted.
OString Type(UEdit& edit, std::wstring_view keys)
{
    edit.SetText("");
    for (const wchar_t key : keys)
        edit.Send(WM_CHAR, key);
    return edit.GetText();
}

TEST_F(ComboBox, InsertsByCodeUnitsAfterEqualTexts)
{
    Attached<UComboBox> combo(this, IDC_COMBO);
    combo.AddStrings({"a", "c"});
    EXPECT_EQ(combo.InsertSorted("b"), 1);
    // The new "a" goes after the existing one, at 1 and not 0.
    EXPECT_EQ(combo.InsertSorted("a"), 1);
    // Order is by code unit: 'S' is 0x53 and 'a' is 0x61, so capitals come first.
    EXPECT_EQ(combo.InsertSorted(IDS_STOCK), 0);
    EXPECT_EQ(combo.InsertSorted("cc"), 5);
    EXPECT_EQ(combo.GetItemTexts(), (OStringArray{"Stock", "a", "a", "b", "c", "cc"}));

    combo.SelectString("cc");
    EXPECT_EQ(combo.GetSelectedText(), "cc");
    // The text must match in full. CB_SELECTSTRING would accept "Sto" as a prefix of "Stock", but
    // here the selection is cleared.
    combo.SelectString("Sto");
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetSelectedText(), "");
}

TEST_F(ComboBox, SelectsTheFirstItemWithAValue)
{
    Attached<UComboBox_Data<short>> combo(this, IDC_COMBO);
    combo.AddString("five", 5);
    // -1 is also CB_ERR, so reading this value back must not be taken for a failure. It must also
    // survive the trip through the wider item data as a short.
    combo.AddString("minus one", -1);
    combo.InsertString(2, "again", -1);
    EXPECT_TRUE(combo.SelectData(-1));
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetSelectedData(), -1);
    // A value that is not found clears the selection, after which the selected data reads as 0.
    EXPECT_FALSE(combo.SelectData(7));
    EXPECT_EQ(combo.GetSelectedData(), 0);
}

TEST_F(ComboBox, NeedsFillingUntilTheFirstRefreshAndFiltersItsEditField)
{
    Attached<UComboBox> combo(this, IDC_COMBO);
    EXPECT_TRUE(combo.NeedsFilling() && combo.NeedsSelection());
    // Until this first refresh, both questions are answered with yes.
    DisableNotifyAll();
    EXPECT_FALSE(combo.NeedsFilling() || combo.NeedsSelection());

    combo.GetEdit().SetRefusedChars(":;");
    Type(combo.GetEdit(), L"a:b");
    EXPECT_EQ(combo.GetText(), "ab");
}

TEST_F(Edit, FiltersWholeTypedCharactersButNotBackspace)
{
    Attached<UEdit> edit(this, IDC_EDIT);
    edit.SetAllowedChars("0123456789");
    // U+0131 has the low byte 0x31, the code of '1', so comparing bytes would let it in. The
    // backspace is not in the list, yet still works and removes the '3'.
    EXPECT_EQ(Type(edit, L"1a+\u013123\b"), "12");
    // An empty list lifts the restriction; it does not refuse everything.
    edit.SetAllowedChars("");
    EXPECT_EQ(Type(edit, L"1a"), "1a");
}

TEST_F(Edit, KeepsANumberWithinItsRange)
{
    Attached<UEdit> edit(this, IDC_EDIT);
    const auto read = [&](const char* text) {
        edit.SetText(text);
        return edit.GetInt();
    };
    EXPECT_EQ(read(" 12abc"), 12);
    EXPECT_EQ(read("99999999999"), INT_MAX);

    // 70000 does not fit in 16 bits, so this catches a range or position cut to a word when the
    // up-down control is added.
    read("70000");
    edit.SetRange(0, 100000);
    EXPECT_EQ(edit.GetInt(), 70000);
    // A minimum of 0 refuses the minus sign, and the length is limited to the six digits of
    // 100000.
    EXPECT_EQ(Type(edit, L"-1234567"), "123456");

    edit.SetRange(-5, 100);
    // The longest limit, "100", allows three characters, sign included. The text may still be out
    // of range, as -12 is, and the clamping to -5 happens on reading.
    EXPECT_EQ(Type(edit, L"-1234"), "-12");
    EXPECT_EQ(edit.GetInt(), -5);
    EXPECT_EQ(read("250"), 100);
    edit.SetInt(7);
    edit.Send(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(edit.GetText(), "8");
}

TEST_F(Edit, TakesItsUpDownControlAlong)
{
    Attached<UEdit> edit(this, IDC_EDIT);
    edit.Enable(false);
    // The edit is disabled before its up-down control is created, so the new window has to pick up
    // that state by itself.
    edit.SetRange(0, 10);
    const HWND spin = GetItem(IDC_EDIT | 0x4000);
    EXPECT_TRUE(IsWindowVisible(spin) && !IsWindowEnabled(spin));
    edit.Enable(true);
    edit.Show(false);
    EXPECT_TRUE(!IsWindowVisible(spin) && IsWindowEnabled(spin));
}

TEST_F(Edit, CanKeepItsTextUnselectedOnEntry)
{
    Attached<UEdit> edit(this, IDC_EDIT);
    EXPECT_TRUE(edit.Send(WM_GETDLGCODE) & DLGC_HASSETSEL);
    // The dialog manager selects the whole text on entry when DLGC_HASSETSEL is reported. That
    // flag alone must go, as DLGC_WANTCHARS is still needed for typing.
    edit.SetSelectOnEntry(false);
    EXPECT_EQ(edit.Send(WM_GETDLGCODE) & (DLGC_HASSETSEL | DLGC_WANTCHARS), DLGC_WANTCHARS);
}

TEST_F(Edit, GivesARichEditTabStopsAndAHangingIndent)
{
    Attached<UEdit> edit(this, IDC_RICH);
    edit.SetText("a\tb");
    edit.SetTabStops(std::vector{80});
    PARAFORMAT format{.cbSize = sizeof format};
    edit.Send(EM_GETPARAFORMAT, 0, &format);
    // The given stop of 80 becomes 1600 twips, and the rest of the 32 stops follow at steps of
    // 1440, one inch. The first stop also serves as the hanging indent.
    EXPECT_EQ(format.cTabCount, 32);
    EXPECT_EQ(std::vector(format.rgxTabs, format.rgxTabs + 3), (std::vector<LONG>{1600, 3040, 4480}));
    EXPECT_EQ(format.dxOffset, 1600);
    // The selection must not be left spanning the text after the format has been applied.
    EXPECT_EQ(edit.ExGetSel().cpMax, 0);
}

TEST_F(MeasurementEdit, ShowsTwoDecimalsAndReadsBackTheExactLength)
{
    Attached<UEdit_Measurement> edit(this, IDC_EDIT);
    // The texts are rounded: 12345 micrometres show as 12.35 mm, which would read back as 12350.
    // The exact value has to be kept beside the text.
    const std::tuple<MeasurementSystem, int, const char*> cases[] = {
        {MeasurementSystem::Millimetres, 12345, "12.35 mm"},
        {MeasurementSystem::Centimetres, -1234, "-0.12 cm"},
        {MeasurementSystem::Inches, 25401, "1.00 in"},
    };
    for (const auto& [system, micrometres, text] : cases) {
        m_locale.System = system;
        int duringChange = 0;
        // Runs while SetValue is changing the text, so the new value must be in place before the
        // change is announced. The handler is removed afterwards because it refers to a local of
        // this round.
        m_onCommand = [&](const Command&) { duringChange = edit.GetValue(); };
        edit.SetValue(micrometres);
        m_onCommand = nullptr;
        EXPECT_EQ(edit.GetText(), text);
        EXPECT_EQ(edit.GetValue(), micrometres);
        EXPECT_EQ(duringChange, micrometres);
    }
    edit.SetValue(300'000'000);
    // The value is capped at INT_MAX / 10, rounded up.
    EXPECT_EQ(edit.GetValue(), 214'748'365);
}

TEST_F(MeasurementEdit, ReadsWhatTheUserTyped)
{
    Attached<UEdit_Measurement> edit(this, IDC_EDIT);
    // Leaves an exact value behind, which typing must discard.
    edit.SetValue(12345);
    // Units are matched without regard to case, and unknown ones such as "mils" and "pt" count as
    // millimetres here. A comma ends the number, so "1,5" is 1 mm.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"2", 2000},    {L"1 in", 25400}, {L"1.5CM", 15000}, {L"3 mils", 3000},
        {L"5 pt", 5000}, {L"1,5", 1000},   {L"-0.5", -500},   {L"abc", 0},
    };
    for (const auto& [typed, micrometres] : cases) {
        const OString text = Type(edit, typed);
        EXPECT_EQ(edit.GetValue(), micrometres) << text;
    }
}

TEST_F(Slider, ReportsStepsOfValueOnlyOnceItHasOne)
{
    Attached<UText> label(this, IDC_LABEL);
    Attached<USlider> slider(this, IDC_SLIDER);
    slider.AddBuddy(&label);
    slider.SetSuffix("%");
    slider.SetRange(-150, 250, 100, true);
    slider.SetTickFrequency(100);
    // The trackbar works in steps: -150 / 100 and 250 / 100 are cut towards zero to -1 and 2.
    EXPECT_EQ(slider.Send(TBM_GETRANGEMIN), -1);
    EXPECT_EQ(slider.Send(TBM_GETRANGEMAX), 2);
    EXPECT_EQ(label.GetText(), "");

    // 180 is cut to step 1, which stands for 100. Home then goes to step -1. Both changes are
    // reported as commands, while the set-up above sent none.
    slider.SetValue(180);
    EXPECT_EQ(label.GetText(), "100%");
    slider.Send(WM_KEYDOWN, VK_HOME);
    EXPECT_EQ(label.GetText(), "-100%");
    EXPECT_EQ(m_commands, (std::vector<Command>{{IDC_SLIDER, 0, 100}, {IDC_SLIDER, 0, -100}}));

    // A step of 0 must not become a divisor; the slider then moves in units of 1.
    slider.SetRange(0, 50, 0, true);
    slider.SetValue(25);
    EXPECT_EQ(slider.GetValue(), 25);
}

}  // namespace
