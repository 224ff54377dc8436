// Lets the driver's windows come and go without anybody to work them.
#pragma once

#include "platform/handles.h"
#include "platform/printer_driver.h"

#include <memory>
#include <random>
#include <vector>

// While one lives, each modal window is shown and closed again within the call that opens it. A sheet shows all its
// pages and is applied; in the outermost one, some list items are opened and some buttons pressed. A dialog is
// cancelled, and so are menus, message boxes and the system's choosers. No program is started.
class UnattendedDesktop {
public:
    explicit UnattendedDesktop(unsigned clickSeed);

    // Shows the driver's pages as the spooler would; `header` is what the function expects.
    void ShowDriverSheet(PFNPROPSHEETUI addPages, void* header) const;

private:
    void RedirectModalWindows(HMODULE program);
    void RefuseSystemWindows(HMODULE program);
    INT_PTR VisitSheet(PROPSHEETHEADERW header);
    void VisitDialog(HWND dialog);
    void WorkControl(HWND control);

    UniqueModule m_sheetHost;
    UniqueModule m_halftoneDialogs;
    std::mt19937 m_random;
    int m_depth = 0;
    std::vector<std::shared_ptr<void>> m_redirections;
};
