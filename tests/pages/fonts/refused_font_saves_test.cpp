// Apply on the Fonts page while the registry turns down one key, or while the save is cut off at one change: the page
// says so, a fresh sheet lists every font whole and nothing else, and the next Apply stores what the person saw.
#include "fonts/datafonts/data_font_record.h"
#include "fonts/downloaded/font_download_record.h"
#include "fonts_page_fixture.h"
#include "pages/fonts/barcode/barcode_editor_ids.h"
#include "pages/fonts/barcode/data_font_editor_ids.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

class RefusedFontSaves : public FontsPageFixture {
protected:
    using Change = std::function<void(UiSession&, const OpenDialog&)>;
    using Fault = std::function<std::shared_ptr<RegistryFault>()>;

    RefusedFontSaves() { m_driver.AddPrinter(kLabel1); }

    // Each value below the list's key, by its key and name, for a readable comparison.
    static std::map<std::wstring, std::string> FormOf(const std::wstring& list)
    {
        std::map<std::wstring, std::string> form;
        for (const auto& [place, value] : ValuesBelow(Stored(list)))
            form[place.first + L'|' + place.second] = value.Data;
        return form;
    }

    static bool Contains(const Texts& texts, const std::wstring& text)
    {
        return std::ranges::find(texts, text) != texts.end();
    }

    static std::wstring Machine(const RegistryKey& key) { return L"HKEY_LOCAL_MACHINE\\" + key.Path(); }

    template <typename Block>
    static void StoreDataFont(const std::wstring& key, const std::wstring& name, DataFontKind kind, uint32_t resolution,
                              const Block& block)
    {
        DataFontHeader header{};
        header.Kind = kind;
        header.Resolution = resolution;
        (Stored(L"Data Fonts") / key).SetText(L"Name", name);
        (Stored(L"Data Fonts") / key).SetBinary(L"Data", BytesOf(header) + BytesOf(block));
    }

    static void StoreRfidFont(const std::wstring& key, const std::wstring& name)
    {
        RfidBlock block{};
        block.Size = sizeof block;
        block.TagType = 0x1000;
        StoreDataFont(key, name, DataFontKind::Rfid, 200, block);
    }

    static void StoreCode128Font(const std::wstring& key, const std::wstring& name)
    {
        LinearBarCodeBlock block{};
        block.Size = sizeof block;
        block.Symbology = 3;
        block.ModuleWidth = 3;
        StoreDataFont(key, name, DataFontKind::LinearBarCode, 300, block);
    }

    static void Delete(UiSession& ui, const OpenDialog& page, const std::wstring& row)
    {
        page.Select(IDC_FONT_LIST, row);
        page.Command(IDM_DELETE_FONTS);
        ui.AnswerMessageBox(IDOK);
        WaitUntil([&] { return !Contains(page.Items(IDC_FONT_LIST), row); }, "the deletion");
    }

    static void RenameDataFont(UiSession& ui, const OpenDialog& page, const std::wstring& from, const std::wstring& to)
    {
        page.Select(IDC_FONT_LIST, from);
        page.Command(IDM_MODIFY_FONT);
        const OpenDialog editor = ui.WaitForDialog(IDC_DATA_FONT_ADJUSTMENT);
        editor.Type(IDC_BAR_CODE_FONT_NAME, to);
        editor.Click(IDOK);
        editor.WaitUntilClosed();
    }

    std::wstring NotStored(int list) const
    {
        std::wstring text = LocaleText(IDS_FONTS_NOT_SAVED);
        return text.replace(text.find(L"%s"), 2, LocaleText(list));
    }

    // The rows that a sheet opened now lists.
    Texts FreshRows()
    {
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        Texts rows = Rows(page);
        page.Click(IDCANCEL);
        ui.Join();
        return rows;
    }

    // What the person saw, with nothing refused: the rows before and after the change, the stored form that the
    // change gives and the keys that its Apply changes.
    struct Outcome {
        Texts Before, After;
        std::map<std::wstring, std::string> Form;
        std::vector<std::wstring> Keys;
    };

    Outcome Unrefused(const std::function<void()>& store, const Change& change, const std::wstring& list)
    {
        Outcome outcome;
        store();
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        outcome.Before = Rows(page);
        change(ui, page);
        outcome.After = Rows(page);
        outcome.Keys = KeysChangedBy([&] { page.Click(kApplyButton); }, m_driver.Module());
        EXPECT_FALSE(ui.Dialogs().front().IsMessageBox()) << "a clean Apply said something";
        page.Click(IDCANCEL);
        ui.Join();
        outcome.Form = FormOf(list);
        return outcome;
    }

    // Runs the change once with the fault in place during its Apply. Returns whether the fault was met. A page that
    // says nothing must have stored the list whole.
    bool Faulted(const std::function<void()>& store, const Change& change, const Outcome& clean, const Fault& makeFault,
                 const std::wstring& list, int listName, const std::string& trace, const std::wstring& keptRow = {})
    {
        SCOPED_TRACE(trace);
        store();
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        change(ui, page);
        bool met = false;
        {
            const std::shared_ptr<RegistryFault> fault = makeFault();
            page.Click(kApplyButton);
            met = fault->Met();
        }
        const std::vector<OpenDialog> shown = ui.Dialogs();
        if (!shown.empty() && shown.front().IsMessageBox())
            EXPECT_EQ(ui.AnswerMessageBox(IDOK), NotStored(listName));
        else
            EXPECT_EQ(FormOf(list), clean.Form) << "a save that said nothing stored another form";

        const Texts fresh = FreshRows();
        ExpectOnlyWhatWasStoredOrSaved(fresh, clean);
        if (!m_renamed.first.empty()) {
            EXPECT_TRUE(std::ranges::any_of(fresh,
                                            [&](const std::wstring& row) {
                                                return row.starts_with(m_renamed.first + L'|') ||
                                                       row.starts_with(m_renamed.second + L'|');
                                            }))
                << "lost under both names: " << ToUtf8(m_renamed.first);
        }
        if (!keptRow.empty()) {
            EXPECT_TRUE(
                std::ranges::any_of(fresh, [&](const std::wstring& row) { return row.starts_with(keptRow + L'|'); }))
                << "gone: " << ToUtf8(keptRow);
        }

        // Apply is disabled once it has run, failed or not: OK applies again.
        page.Click(IDOK);
        ui.Join();
        EXPECT_EQ(FormOf(list), clean.Form) << "the Apply after the fault stored another form";
        return met;
    }

    // Each row is one that the sheet showed before or after the change, whole; a row that both show is there.
    static void ExpectOnlyWhatWasStoredOrSaved(const Texts& rows, const Outcome& clean)
    {
        const std::set<std::wstring> found(rows.begin(), rows.end());
        for (const std::wstring& row : rows) {
            EXPECT_TRUE(Contains(clean.Before, row) || Contains(clean.After, row))
                << "foreign or mixed: " << ToUtf8(row);
        }
        for (const std::wstring& row : clean.Before) {
            EXPECT_TRUE(!Contains(clean.After, row) || found.contains(row)) << "lost: " << ToUtf8(row);
        }
        EXPECT_EQ(found.size(), rows.size()) << "a font listed twice";
    }

    // Refuses every key that the clean Apply changes, one at a time. The row that `deletedKey` holds must be listed
    // again whenever that key was refused.
    void RefuseEachKey(const std::function<void()>& store, const Change& change, const std::wstring& list, int listName,
                       const std::wstring& deletedKey = {}, const std::wstring& deletedRow = {})
    {
        const Outcome clean = Unrefused(store, change, list);
        const std::wstring listKey = Machine(Stored(list)) + L'\\';
        int refused = 0;
        for (const std::wstring& key : clean.Keys) {
            if (!Folded(key).starts_with(Folded(listKey)))
                continue;
            ++refused;
            const bool met = Faulted(
                store, change, clean, [&] { return RefuseChangesOfKey(key, kAnyChange, m_driver.Module()); }, list,
                listName, "refused: " + ToUtf8(key),
                !deletedKey.empty() && Folded(key) == Folded(listKey + deletedKey) ? deletedRow : std::wstring());
            EXPECT_TRUE(met) << ToUtf8(key);
        }
        EXPECT_GT(refused, 0) << ToUtf8(clean.Keys.empty() ? L"" : clean.Keys.front());
    }

    // A record that the change renames, by its old and new name: it must stay under one of them.
    std::pair<std::wstring, std::wstring> m_renamed;

    static std::wstring Folded(std::wstring text)
    {
        std::ranges::transform(text, text.begin(), towupper);
        return text;
    }

    // Cuts the Apply off at each of its changes in turn.
    void StopAtEachChange(const std::function<void()>& store, const Change& change, const std::wstring& list,
                          int listName)
    {
        const Outcome clean = Unrefused(store, change, list);
        int stops = 0;
        ForEachChangePoint(100, [&](int point) {
            const bool met = Faulted(
                store, change, clean, [&] { return StopChangesAt(point, m_driver.Module()); }, list, listName,
                "stopped at change " + std::to_string(point));
            stops += met;
            return met;
        });
        EXPECT_GT(stops, 1);
    }
};

class DataFontsOnThePage : public RefusedFontSaves {
protected:
    // P and Y are RFID fonts at 200 dpi, X a Code 128 font at 300 dpi.
    static void Store()
    {
        Stored(L"Data Fonts").Delete();
        StoreRfidFont(L"0000", L"P");
        StoreCode128Font(L"0001", L"X");
        StoreRfidFont(L"0002", L"Y");
    }

    // A new font starts as a copy of the selected one: here the copy outlives the font it came from.
    static void CopyXAsZAndDeleteX(UiSession& ui, const OpenDialog& page)
    {
        page.Select(IDC_FONT_LIST, L"X");
        page.Command(IDM_NEW_BAR_CODE_FONT);
        const OpenDialog editor = ui.WaitForDialog(IDC_DATA_FONT_ADJUSTMENT);
        editor.Type(IDC_BAR_CODE_FONT_NAME, L"Z");
        editor.Click(IDOK);
        editor.WaitUntilClosed();
        Delete(ui, page, L"X");
    }

    static void DeletePRenameXToW(UiSession& ui, const OpenDialog& page)
    {
        Delete(ui, page, L"P");
        RenameDataFont(ui, page, L"X", L"W");
    }
};

TEST_F(DataFontsOnThePage, ANewFontCopiedFromOneThatIsThenDeletedLosesNothingWhereverTheSaveStops)
{
    StopAtEachChange(Store, CopyXAsZAndDeleteX, L"Data Fonts", IDS_LIST_DATA_FONTS);
}

TEST_F(DataFontsOnThePage, ANewFontCopiedFromOneThatIsThenDeletedLosesNothingWhicheverKeyIsRefused)
{
    RefuseEachKey(Store, CopyXAsZAndDeleteX, L"Data Fonts", IDS_LIST_DATA_FONTS);
}

TEST_F(DataFontsOnThePage, ADeletionAndALaterRenameInOneApplyLoseNothingWhicheverKeyIsRefused)
{
    m_renamed = {L"X", L"W"};
    RefuseEachKey(Store, DeletePRenameXToW, L"Data Fonts", IDS_LIST_DATA_FONTS);
}

TEST_F(DataFontsOnThePage, ADeletionAndALaterRenameInOneApplyLoseNothingWhereverTheSaveStops)
{
    m_renamed = {L"X", L"W"};
    StopAtEachChange(Store, DeletePRenameXToW, L"Data Fonts", IDS_LIST_DATA_FONTS);
}

class FontMappingsOnThePage : public RefusedFontSaves {
protected:
    static void Store()
    {
        for (const wchar_t* list : {L"Alias Fonts", L"Font Substitutions", L"Optional Fonts"})
            Stored(list).Delete();
        StoreAlias(L"Price", L"Norvik - Sans 12");
        StoreAlias(L"Shelf", L"Norvik - Sans 8");
        StoreSubstitution(L"Times", L"Other Serif");
        for (const wchar_t* name : {L"Own", L"Spare"}) {
            const RegistryKey font = Stored(L"Optional Fonts") / name;
            font.SetText(L"Name", name);
            font.SetText(L"Provider", L"Us");
            font.SetNumber(L"Type", 2);
            font.SetNumber(L"Category", 1);
            font.SetText(L"File Name", L"OWN.VF1");
        }
    }
};

TEST_F(FontMappingsOnThePage, ADeletionThatTheRegistryRefusesIsReportedAndTheFontStaysListed)
{
    struct Case {
        const wchar_t* Row;
        const wchar_t* List;
        int ListName;
    };
    for (const Case& each : {Case{L"Shelf", L"Alias Fonts", IDS_LIST_ALIAS_FONTS},
                             Case{L"Times", L"Font Substitutions", IDS_LIST_ALIAS_FONTS},
                             Case{L"Own", L"Optional Fonts", IDS_LIST_OPTIONAL_FONTS}}) {
        SCOPED_TRACE(ToUtf8(each.Row));
        RefuseEachKey(
            Store, [&](UiSession& ui, const OpenDialog& page) { Delete(ui, page, each.Row); }, each.List, each.ListName,
            each.Row, each.Row);
    }
}

// A rename in letter case only and a deletion before it, in one Apply.
TEST_F(FontMappingsOnThePage, AnAliasRespeltAndAnotherDeletedLoseNothingWhereverTheSaveStops)
{
    const auto change = [](UiSession& ui, const OpenDialog& page) {
        Delete(ui, page, L"Price");
        page.Select(IDC_FONT_LIST, L"Shelf");
        page.Command(IDM_MODIFY_FONT);
        const OpenDialog alias = ui.WaitForDialog(IDC_ALIAS_NAME);
        alias.Type(IDC_ALIAS_NAME, L"SHELF");
        alias.Click(IDOK);
        alias.WaitUntilClosed();
    };
    m_renamed = {L"Shelf", L"SHELF"};
    StopAtEachChange(Store, change, L"Alias Fonts", IDS_LIST_ALIAS_FONTS);
}

TEST_F(FontMappingsOnThePage, AnOptionalFontDeletedBeforeAnotherLosesNothingWhereverTheSaveStops)
{
    StopAtEachChange(
        Store, [](UiSession& ui, const OpenDialog& page) { Delete(ui, page, L"Own"); }, L"Optional Fonts",
        IDS_LIST_OPTIONAL_FONTS);
}

// Deleting a downloaded font stores the list at once.
class DownloadedFontsOnThePage : public RefusedFontSaves {
protected:
    static void Store()
    {
        Stored(L"Downloaded Fonts").Delete();
        for (const wchar_t* face : {L"Aisle", L"Bay", L"Crate"})
            StoreDownloadedFont(face);
    }

    // A bitmap font at 12.5 points, missing from the printer, so that a deletion sends nothing.
    static void StoreDownloadedFont(const std::wstring& face)
    {
        FontsPageFixture::StoreDownloadedFont(face, kBitmap, kMissing, "FONT.FNT", 0x10000);
    }
};

// Bay, in the middle, is deleted under the fault; then Crate without one, which stores the list again.
TEST_F(DownloadedFontsOnThePage, ADeletionStoppedAtAnyChangeLosesNoOtherFontAndTheNextOneStoresTheList)
{
    Store();
    Texts before, after;
    {
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        before = Rows(page);
        Delete(ui, page, L"Bay 12.5");
        after = Rows(page);
        Delete(ui, page, L"Crate 12.5");
        page.Click(IDCANCEL);
        ui.Join();
    }
    const auto clean = FormOf(L"Downloaded Fonts");
    const Outcome seen{before, after, clean, {}};

    int stops = 0;
    ForEachChangePoint(100, [&](int point) {
        SCOPED_TRACE("stopped at change " + std::to_string(point));
        Store();
        UiSession ui = OpenProperties();
        const OpenDialog page = FontsPage(ui);
        bool met = false;
        {
            const auto stop = StopChangesAt(point, m_driver.Module());
            page.Select(IDC_FONT_LIST, L"Bay 12.5");
            page.Command(IDM_DELETE_FONTS);
            ui.AnswerMessageBox(IDOK);
            met = stop->Met();
        }
        if (const std::vector<OpenDialog> shown = ui.Dialogs(); !shown.empty() && shown.front().IsMessageBox())
            EXPECT_EQ(ui.AnswerMessageBox(IDOK), LocaleText(IDS_DOWNLOADED_FONTS_NOT_SAVED));
        else
            EXPECT_FALSE(met) << "a stopped save said nothing";

        const Texts fresh = FreshRows();
        ExpectOnlyWhatWasStoredOrSaved(fresh, seen);
        Delete(ui, page, L"Crate 12.5");
        EXPECT_FALSE(ui.Dialogs().front().IsMessageBox()) << "the next save failed";
        page.Click(IDCANCEL);
        ui.Join();
        EXPECT_EQ(FormOf(L"Downloaded Fonts"), clean);
        stops += met;
        return met;
    });
    EXPECT_GT(stops, 1);
}

}  // namespace
