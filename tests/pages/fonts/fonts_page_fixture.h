// The fixture for tests that start from the Fonts page of a printer's properties.
#pragma once

#include "fonts/downloaded/font_download_record.h"
#include "pages/fonts/list/fonts_page_ids.h"
#include "support/driver_test.h"

#include <string>
#include <vector>

class FontsPageFixture : public DriverTest {
protected:
    using Texts = std::vector<std::wstring>;

    static constexpr int kApplyButton = 0x3021;

    [[nodiscard]] static OpenDialog FontsPage(UiSession& ui)
    {
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.SelectPage(L"Fonts");
        return sheet;
    }

    // A key of the printer's driver data, such as "Font Substitutions".
    [[nodiscard]] static RegistryKey Stored(const std::wstring& list)
    {
        return RegistryKey::PrinterData(kLabel1.Name) / list;
    }

    enum DownloadType { kTrueType = 1, kBitmap = 2 };
    enum DownloadStatus { kNotVerified = 0, kMissing = 2 };

    // A downloaded font after those stored; a bitmap font gets 12.5 points and the scale (0x18000 is 150 %).
    static void StoreDownloadedFont(const std::wstring& face, DownloadType type, DownloadStatus status,
                                    const std::string& fileName = "FONT.TTF", DWORD scale = 0x18000)
    {
        FontDownloadRecord info{};
        face.copy(info.FullName, face.size());
        fileName.copy(info.FileName, sizeof info.FileName);
        info.DataSize = 4096;

        const RegistryKey fonts = Stored(L"Downloaded Fonts");
        const DWORD number = DownloadedTotal() + 1;
        const std::wstring prefix = L"Downloaded Font 0" + std::to_wstring(number) + L": ";
        fonts.SetNumber(L"Downloaded Font Total", number);
        fonts.SetNumber(prefix + L"Type", type);
        fonts.SetNumber(prefix + L"Status", status);
        fonts.SetBinary(prefix + L"FontInfo", BytesOf(info));
        fonts.SetText(prefix + L"Face Name", face);
        fonts.SetNumber(prefix + L"Weight", FW_NORMAL);
        fonts.SetNumber(prefix + L"Point Size", 125);
        fonts.SetNumber(prefix + L"Scale Factor", scale);
    }

    static DWORD DownloadedTotal() { return Stored(L"Downloaded Fonts").Number(L"Downloaded Font Total").value_or(0); }

    // "name|type|description" for each row.
    [[nodiscard]] static Texts Rows(const OpenDialog& page)
    {
        Texts rows = page.Items(IDC_FONT_LIST);
        for (int row = 0; row < std::ssize(rows); ++row)
            rows[row] += L'|' + page.Cell(IDC_FONT_LIST, row, 1) + L'|' + page.Cell(IDC_FONT_LIST, row, 2);
        return rows;
    }

    static void NotifyFromList(UiSession& ui, const OpenDialog& page, UINT code, int column = 0)
    {
        ui.Perform([list = page.Control(IDC_FONT_LIST), code, column] {
            NMLISTVIEW notification{};
            notification.hdr = {list, IDC_FONT_LIST, code};
            notification.iSubItem = column;
            SendMessageW(GetParent(list), WM_NOTIFY, IDC_FONT_LIST, reinterpret_cast<LPARAM>(&notification));
        });
    }

    static OpenMenu DropDown(UiSession& ui, const OpenDialog& page, int button)
    {
        page.Click(button);
        return ui.WaitForMenu();
    }

    static void StoreSubstitution(const std::wstring& face, const std::wstring& printerFont)
    {
        StoreMapping(Stored(L"Font Substitutions") / face, face, printerFont);
    }

    static void StoreAlias(const std::wstring& name, const std::wstring& printerFont)
    {
        StoreMapping(Stored(L"Alias Fonts") / name, name, printerFont);
    }

private:
    static void StoreMapping(const RegistryKey& key, const std::wstring& source, const std::wstring& target)
    {
        key.SetText(L"Source Name", source);
        key.SetText(L"Target Name", target);
    }
};
