// Asks Windows what a printer can do, as an application does.
#pragma once

#include "common/installation.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class PrinterCapabilities {
public:
    // Throws when there is no such printer.
    explicit PrinterCapabilities(const std::wstring& printer)
        : m_printer(DescribePrinter(OpenInstalledPrinter(printer).Get()))
    {}

    [[nodiscard]] const InstalledPrinter& Printer() const { return m_printer; }

    int Ask(WORD capability, void* output = nullptr) const
    {
        return DeviceCapabilitiesW(m_printer.Name.c_str(), m_printer.Port.c_str(), capability,
                                   static_cast<wchar_t*>(output), nullptr);
    }

    template <typename Item>
    [[nodiscard]] std::vector<Item> List(WORD capability) const
    {
        std::vector<Item> items(std::max(Ask(capability), 0));
        Ask(capability, items.data());
        return items;
    }

    [[nodiscard]] std::vector<std::wstring> PaperNames() const { return Names<64>(DC_PAPERNAMES); }
    [[nodiscard]] std::vector<std::wstring> BinNames() const { return Names<24>(DC_BINNAMES); }
    [[nodiscard]] std::vector<std::wstring> FileDependencies() const { return Names<64>(DC_FILEDEPENDENCIES); }

private:
    // A name that fills its slot has no terminator.
    template <size_t SlotLength>
    [[nodiscard]] std::vector<std::wstring> Names(WORD capability) const
    {
        std::vector<std::wstring> names;
        for (const auto& slot : List<std::array<wchar_t, SlotLength>>(capability))
            names.emplace_back(slot.begin(), std::ranges::find(slot, L'\0'));
        return names;
    }

    InstalledPrinter m_printer;
};
