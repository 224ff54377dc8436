// The fixture for tests that link the core and open pages on a real UI object.
#pragma once

#include "comm/monitor_interface.h"
#include "common/ui_session.h"
#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "support/connected_printer_test.h"
#include "support/test_files.h"

#include <memory>

class PageTest : public ConnectedPrinterTest {
protected:
    PageTest() : ConnectedPrinterTest(MonitorInterface) { Install(kLabel1); }

    // Opens m_ui, whose locale has the test templates too.
    void Open(std::unique_ptr<prtui> ui = CreateDriverUI())
    {
        m_ui = std::move(ui);
        m_ui->OpenByName(kLabel1.Name, nullptr, DM_COPY);
        const std::filesystem::path templates = ProgramFolder() / "test-language" / "core-pages.dll";
        m_ui->GetLocale().AddSource(std::make_unique<ULocaleSource_DLL>(templates.wstring()));
    }

    [[nodiscard]] std::wstring Text(unsigned id) const { return m_ui->LoadString(id).WideStr(); }

    std::unique_ptr<prtui> m_ui;
};
