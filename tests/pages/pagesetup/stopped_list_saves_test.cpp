// The Page Setup page's Apply of edited stocks and presets, cut off at each of its registry changes or with the list's
// key refusing changes: the page says so, a fresh sheet lists every stock and preset whole and nothing else, and OK
// afterwards stores what the person saw.
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets_ids.h"
#include "pages/pagesetup/paper/stock_editor_ids.h"
#include "support/preferences_test.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

class StoppedListSaves : public PreferencesTest {
protected:
    using Fault = std::function<std::shared_ptr<RegistryFault>()>;

    // What a list is on the page: where it is stored, how it is changed and how a sheet lists it.
    struct ListOnThePage {
        RegistryKey Key;
        std::function<void(const OpenDialog& sheet)> Change;
        std::function<Texts(UiSession&, const OpenDialog& sheet)> Rows;
        std::wstring Renamed, NewName;
    };

    StoppedListSaves() { m_driver.AddPrinter(kLabel1); }

    static std::map<std::wstring, std::string> FormOf(const RegistryKey& list)
    {
        std::map<std::wstring, std::string> form;
        for (const auto& [place, value] : ValuesBelow(list))
            form[place.first + L'|' + place.second] = value.Data;
        return form;
    }

    static void Restore(const RegistryKey& list, const RegistrySnapshot& stored)
    {
        list.Delete();
        for (const auto& [place, value] : stored) {
            const RegistryKey key = place.first.empty() ? list : list / place.first.substr(1);
            if (!place.second.empty())
                key.Set(place.second, value);
        }
    }

    static void ChooseStock(const OpenDialog& sheet, const std::wstring& name)
    {
        const Texts items = sheet.Items(IDC_STOCK);
        const auto item = std::ranges::find_if(items, [&](auto& text) { return text.starts_with(name + L" ("); });
        sheet.Select(IDC_STOCK, static_cast<int>(item - items.begin()));
    }

    void CreateStock(const OpenDialog& sheet, const std::wstring& name, const std::wstring& width)
    {
        const OpenDialog editor = OpenWith(sheet, IDC_NEW_STOCK, IDC_STOCK_WIDTH);
        editor.Type(IDC_STOCK_NAME, name);
        editor.Type(IDC_STOCK_WIDTH, width);
        editor.Type(IDC_STOCK_HEIGHT, L"1 in");
        Close(editor);
    }

    void CreatePreset(const OpenDialog& sheet, const std::wstring& name, const std::wstring& description)
    {
        const OpenDialog presets = OpenWith(sheet, IDC_MANAGE_PRESETS, IDC_PRESET_LIST);
        presets.Select(IDC_PRESET_LIST, 0);
        presets.Click(IDC_NEW_PRESET);
        presets.Type(IDC_PRESET_NAME, name);
        presets.Type(IDC_PRESET_DESCRIPTION, description);
        Close(presets);
    }

    // "Old" becomes "New" and "Gone", listed before it, is deleted.
    ListOnThePage Stocks()
    {
        return {RegistryKey::Machine() / L"Paper Sizes",
                [this](const OpenDialog& sheet) {
                    ChooseStock(sheet, L"Old");
                    const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
                    editor.Type(IDC_STOCK_NAME, L"New");
                    Close(editor);
                    ChooseStock(sheet, L"Gone");
                    sheet.Click(IDC_DELETE_STOCK);
                    m_ui->AnswerMessageBox(IDYES);
                },
                [](UiSession&, const OpenDialog& sheet) { return sheet.Items(IDC_STOCK); }, L"Old (", L"New ("};
    }

    ListOnThePage Presets()
    {
        return {RegistryKey::PrinterData(kLabel1.Name) / L"Presets",
                [this](const OpenDialog& sheet) {
                    const OpenDialog presets = OpenWith(sheet, IDC_MANAGE_PRESETS, IDC_PRESET_LIST);
                    presets.Select(IDC_PRESET_LIST, L"Old");
                    presets.Type(IDC_PRESET_NAME, L"New");
                    presets.Select(IDC_PRESET_LIST, L"Gone");
                    presets.Click(IDC_DELETE_PRESET);
                    Close(presets);
                },
                // "name|description" of each preset, as its dialog shows them.
                [](UiSession& ui, const OpenDialog& sheet) {
                    sheet.Click(IDC_MANAGE_PRESETS);
                    const OpenDialog presets = ui.WaitForDialog(IDC_PRESET_LIST);
                    Texts rows = presets.Items(IDC_PRESET_LIST);
                    for (int row = 0; row < std::ssize(rows); ++row) {
                        presets.Select(IDC_PRESET_LIST, row);
                        rows[row] += L'|' + presets.Text(IDC_PRESET_DESCRIPTION);
                    }
                    presets.Click(IDCANCEL);
                    presets.WaitUntilClosed();
                    return rows;
                },
                L"Old|", L"New|"};
    }

    // Stores "Gone" and "Old" in both lists.
    void StoreBoth()
    {
        const OpenDialog sheet = Open(L"Page Setup");
        CreateStock(sheet, L"Gone", L"2 in");
        CreateStock(sheet, L"Old", L"3 in");
        CreatePreset(sheet, L"Gone", L"Deleted in the test");
        CreatePreset(sheet, L"Old", L"Renamed in the test");
        Finish(sheet);
    }

    Texts FreshRows(const ListOnThePage& list)
    {
        UiSession ui = OpenPreferences();
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.SelectPage(L"Page Setup");
        Texts rows = list.Rows(ui, sheet);
        sheet.Click(IDCANCEL);
        ui.Join();
        return rows;
    }

    // Runs the list's change with the fault in place during Apply, then checks a fresh sheet and OK. Returns whether
    // the fault was met.
    bool Faulted(const ListOnThePage& list, const RegistrySnapshot& stored, const Texts& before, const Texts& after,
                 const std::map<std::wstring, std::string>& saved, const Fault& makeFault)
    {
        Restore(list.Key, stored);
        const OpenDialog sheet = Open(L"Page Setup");
        list.Change(sheet);
        bool met = false;
        {
            const std::shared_ptr<RegistryFault> fault = makeFault();
            sheet.Click(kApplyButton);
            met = fault->Met();
        }
        if (const auto shown = m_ui->Dialogs(); !shown.empty() && shown.front().IsMessageBox())
            EXPECT_EQ(m_ui->AnswerMessageBox(IDOK), LocaleText(IDS_LISTS_NOT_SAVED));
        else
            EXPECT_EQ(FormOf(list.Key), saved) << "a save that said nothing stored another form";

        const Texts fresh = FreshRows(list);
        const auto listed = [](const Texts& rows, const std::wstring& row) { return std::ranges::count(rows, row); };
        for (const std::wstring& row : fresh) {
            EXPECT_EQ(listed(fresh, row), 1) << "twice: " << ToUtf8(row);
            EXPECT_TRUE(listed(before, row) || listed(after, row)) << "foreign or mixed: " << ToUtf8(row);
        }
        for (const std::wstring& row : before)
            EXPECT_TRUE(!listed(after, row) || listed(fresh, row)) << "lost: " << ToUtf8(row);
        EXPECT_TRUE(std::ranges::any_of(fresh, [&](const std::wstring& row) {
            return row.starts_with(list.Renamed) || row.starts_with(list.NewName);
        })) << "the renamed record is lost";

        Finish(sheet);
        EXPECT_EQ(FormOf(list.Key), saved) << "OK after the fault stored another form";
        return met;
    }

    // Refuses the list's key once, then stops the Apply at each of its changes in turn.
    void Try(const ListOnThePage& list)
    {
        StoreBoth();
        const RegistrySnapshot stored = ValuesBelow(list.Key);
        const OpenDialog sheet = Open(L"Page Setup");
        const Texts before = list.Rows(*m_ui, sheet);
        list.Change(sheet);
        const Texts after = list.Rows(*m_ui, sheet);
        Finish(sheet);
        const auto saved = FormOf(list.Key);

        {
            SCOPED_TRACE("the list's key refused");
            const std::wstring key = L"HKEY_LOCAL_MACHINE\\" + list.Key.Path();
            EXPECT_TRUE(Faulted(list, stored, before, after, saved,
                                [&] { return RefuseChangesOfKey(key, kAnyChange, m_driver.Module()); }));
        }
        int stops = 0;
        ForEachChangePoint(200, [&](int point) {
            SCOPED_TRACE("stopped at change " + std::to_string(point));
            const bool met =
                Faulted(list, stored, before, after, saved, [&] { return StopChangesAt(point, m_driver.Module()); });
            stops += met;
            return met;
        });
        EXPECT_GT(stops, 1);
    }
};

TEST_F(StoppedListSaves, AStockRenamedAndAnotherDeletedInOneApplyAreNeitherLostNorMixed)
{
    Try(Stocks());
}

TEST_F(StoppedListSaves, APresetRenamedAndAnotherDeletedInOneApplyAreNeitherLostNorMixed)
{
    Try(Presets());
}

}  // namespace
