// The fixture for tests that link the driver's code and need a printer in the spooler.
#pragma once

#include "platform/handles.h"
#include "services/module.h"
#include "support/test_installation.h"

#include <gtest/gtest.h>

// The linked code takes the installed driver's folder for its own, so that it finds the archives and companions there.
class PrinterTest : public testing::Test, protected TestInstallation {
protected:
    PrinterTest() : m_library(LoadLibraryW((InstalledDriverFolder() / kBlankDriverLibrary).c_str()))
    {
        SetModuleInstance(m_library.Get());
    }

    // Install(kLabel1), or a changed copy of it. Returns the printer's name.
    static std::wstring Install(const PrinterSetup& printer)
    {
        InstallPrinter(printer, kBlankDriverLibrary);
        return printer.Name;
    }

private:
    UniqueModule m_library;
};
