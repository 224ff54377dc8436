// The Page Setup page's Apply cut off at each of its registry changes: a fresh sheet lists every stock whole and
// nothing else, and OK afterwards stores what the person saw.
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/stock_editor_ids.h"
#include "support/preferences_test.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

class StoppedStockSaves : public PreferencesTest {
protected:
    static RegistryKey Stocks() { return RegistryKey::Machine() / L"Paper Sizes"; }

    static std::map<std::wstring, std::string> Form()
    {
        std::map<std::wstring, std::string> form;
        for (const auto& [place, value] : ValuesBelow(Stocks()))
            form[place.first + L'|' + place.second] = value.Data;
        return form;
    }

    static void Restore(const RegistrySnapshot& stored)
    {
        Stocks().Delete();
        for (const auto& [place, value] : stored) {
            const RegistryKey key = place.first.empty() ? Stocks() : Stocks() / place.first.substr(1);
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

    // Renames "Old" to "New" and deletes "Gone", which is listed before it.
    void RenameAndDelete(const OpenDialog& sheet)
    {
        ChooseStock(sheet, L"Old");
        const OpenDialog editor = OpenWith(sheet, IDC_EDIT_STOCK, IDC_STOCK_WIDTH);
        editor.Type(IDC_STOCK_NAME, L"New");
        Close(editor);
        ChooseStock(sheet, L"Gone");
        sheet.Click(IDC_DELETE_STOCK);
        m_ui->AnswerMessageBox(IDYES);
    }

    // The stocks that a sheet opened now lists.
    Texts FreshStocks()
    {
        UiSession ui = OpenPreferences();
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.SelectPage(L"Page Setup");
        Texts items = sheet.Items(IDC_STOCK);
        sheet.Click(IDCANCEL);
        ui.Join();
        return items;
    }
};

TEST_F(StoppedStockSaves, ARenameAndADeletionInOneApplyLoseNoStockWhereverTheSaveStops)
{
    m_driver.AddPrinter(kLabel1);
    OpenDialog sheet = Open(L"Page Setup");
    CreateStock(sheet, L"Gone", L"2 in");
    CreateStock(sheet, L"Old", L"3 in");
    Finish(sheet);
    const RegistrySnapshot stored = ValuesBelow(Stocks());

    sheet = Open(L"Page Setup");
    const Texts before = sheet.Items(IDC_STOCK);
    RenameAndDelete(sheet);
    const Texts after = sheet.Items(IDC_STOCK);
    Finish(sheet);
    const auto saved = Form();

    int stops = 0;
    ForEachChangePoint(200, [&](int point) {
        SCOPED_TRACE("stopped at change " + std::to_string(point));
        Restore(stored);
        const OpenDialog changed = Open(L"Page Setup");
        RenameAndDelete(changed);
        bool met = false;
        {
            const auto stop = StopChangesAt(point, m_driver.Module());
            changed.Click(kApplyButton);
            met = stop->Met();
        }
        if (const auto shown = m_ui->Dialogs(); !shown.empty() && shown.front().IsMessageBox())
            m_ui->AnswerMessageBox(IDOK);
        else if (met)
            ADD_FAILURE() << "a stopped save said nothing";

        const Texts fresh = FreshStocks();
        const auto listed = [&](const Texts& rows, const std::wstring& row) { return std::ranges::count(rows, row); };
        for (const std::wstring& row : fresh) {
            EXPECT_EQ(listed(fresh, row), 1) << "twice: " << ToUtf8(row);
            EXPECT_TRUE(listed(before, row) || listed(after, row)) << "foreign or mixed: " << ToUtf8(row);
        }
        for (const std::wstring& row : before)
            EXPECT_TRUE(!listed(after, row) || listed(fresh, row)) << "lost: " << ToUtf8(row);
        EXPECT_TRUE(std::ranges::any_of(fresh, [](const std::wstring& row) {
            return row.starts_with(L"Old (") || row.starts_with(L"New (");
        })) << "the renamed stock is lost";

        Finish(changed);
        EXPECT_EQ(Form(), saved) << "OK after the stop stored another form";
        stops += met;
        return met;
    });
    EXPECT_GT(stops, 0);
}

}  // namespace
