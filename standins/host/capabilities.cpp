#include "host/capabilities.h"

#include "common/installation.h"
#include "common/text.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr double kTenthsPerMillimetre = 10;

using PaperName = std::array<wchar_t, 64>;
using BinName = std::array<wchar_t, 24>;

class CapabilityReader {
public:
    explicit CapabilityReader(const std::wstring& printer)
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

private:
    InstalledPrinter m_printer;
};

// A name that fills its slot has no terminator.
std::string NameText(std::span<const wchar_t> slot)
{
    return ToUtf8({slot.begin(), std::ranges::find(slot, L'\0')});
}

std::string SizeText(int width, int length)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << width / kTenthsPerMillimetre << " x " << length / kTenthsPerMillimetre
         << " mm";
    return text.str();
}

std::string ExtentText(int extent)
{
    return SizeText(LOWORD(extent), HIWORD(extent));
}

}  // namespace

std::string DescribeCapabilities(const std::wstring& printer)
{
    const CapabilityReader reader(printer);
    std::ostringstream text;
    const auto line = [&](const char* label, const std::string& value) {
        text << std::left << std::setw(16) << label << value << '\n';
    };

    line("Printer", ToUtf8(reader.Printer().Name + L" on " + reader.Printer().Port));
    for (const POINT& resolution : reader.List<POINT>(DC_ENUMRESOLUTIONS))
        line("Resolution", std::to_string(resolution.x) + " x " + std::to_string(resolution.y) + " dpi");
    line("Color", reader.Ask(DC_FIELDS) & DM_COLOR ? "yes" : "no");
    line("Smallest label", ExtentText(reader.Ask(DC_MINEXTENT)));
    line("Largest label", ExtentText(reader.Ask(DC_MAXEXTENT)));
    line("Most copies", std::to_string(reader.Ask(DC_COPIES)));
    for (const BinName& bin : reader.List<BinName>(DC_BINNAMES))
        line("Source", NameText(bin));

    const auto names = reader.List<PaperName>(DC_PAPERNAMES);
    const auto sizes = reader.List<POINT>(DC_PAPERSIZE);
    for (size_t index = 0; index < std::min(names.size(), sizes.size()); ++index)
        line("Stock", NameText(names[index]) + " (" + SizeText(sizes[index].x, sizes[index].y) + ")");
    return text.str();
}
