// A real dialog with one control of each kind, which records what it is told.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/locale.h"
#include "toolkit/test_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// `language` is "enu" or "deu".
[[nodiscard]] std::filesystem::path TestLibrary(const std::string& language);

// Handles messages until `condition` holds; throws when that takes unreasonably long.
void PumpUntil(const std::function<bool()>& condition);
void PumpMessages();

class TestLocale : public ULocale {
public:
    MeasurementSystem System = MeasurementSystem::Millimetres;

    TestLocale();
    MeasurementSystem GetMeasurementSystem() override { return System; }
};

class DialogTest : public testing::Test, public UDialog {
protected:
    struct Command {
        int Id;
        int Code;
        LPARAM Value;
        bool operator==(const Command&) const = default;
    };

    DialogTest();
    ~DialogTest() override;

    ULocale* GetLocale() const override { return &m_locale; }

    // A control of the dialog, already attached.
    template <typename Control>
    struct Attached : Control {
        Attached(UDialog* dialog, int id) { Control::Attach(dialog, id); }
    };

    mutable TestLocale m_locale;
    std::vector<Command> m_commands;
    std::function<void(const Command&)> m_onCommand;
    std::function<void(const NMHDR&)> m_onNotify;
    // Called whenever an open menu waits for input, with the menu's window.
    std::function<void(HWND)> m_onMenuIdle;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
