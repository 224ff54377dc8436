// What applications ask over and over while they open a print dialog.
#include "benches.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "figures.h"

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kCalls = 500;

struct Capability {
    const char* Name;
    WORD Id;
};

constexpr Capability kCapabilities[] = {
    {"extents", DC_MAXEXTENT},
    {"bins", DC_BINS},
    {"resolutions", DC_ENUMRESOLUTIONS},
};

// Counts the files that the DLL opens while it lives.
class FileOpenings {
public:
    explicit FileOpenings(HMODULE module)
    {
        // The lambdas capture this object's address, so it must stay where it is while the
        // redirections are in place.
        m_redirections.push_back(REDIRECT_IMPORT(module, CreateFileW, [this](auto original, auto... arguments) {
            // Counted before the call is passed on, so an attempt that fails counts too.
            ++m_count;
            return original(arguments...);
        }));
        m_redirections.push_back(REDIRECT_IMPORT(module, LoadLibraryW, [this](auto original, LPCWSTR name) {
            ++m_count;
            return original(name);
        }));
    }

    [[nodiscard]] long long Count() const { return m_count; }

private:
    long long m_count = 0;
    // Declared after the count that the lambdas write to, and therefore destroyed before it.
    std::vector<std::shared_ptr<void>> m_redirections;
};

double TimeGetPrinter(HANDLE printer)
{
    DWORD needed = 0;
    // With no buffer this call is expected to fail and only reports the size needed, so its result
    // goes unchecked.
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    return MedianMilliseconds(
        kCalls, [&] { Require(GetPrinterW(printer, 2, buffer.data(), needed, &needed), "GetPrinterW failed"); });
}

}  // namespace

void BenchQueries(const LoadedDriver& driver, const std::wstring& printer)
{
    const UniquePrinter handle = OpenInstalledPrinter(printer);
    std::wstring name = printer;
    const double getPrinter = TimeGetPrinter(handle.Get());
    const auto capabilities = DRIVER_EXPORT(driver, DrvDeviceCapabilities);

    std::vector<BYTE> output(64 * 1024);
    for (const auto& [capability, id] : kCapabilities) {
        const auto ask = [&] { capabilities(handle.Get(), name.data(), id, output.data(), nullptr); };
        // Run once before the counter exists, so that files opened on first use count neither as
        // openings nor in the time.
        ask();
        const FileOpenings openings(driver.Module());
        const double time = MedianMilliseconds(kCalls, ask);
        ReportRatio("warm DrvDeviceCapabilities, " + std::string(capability), time, getPrinter, 3);
        // The limit is zero: a single opening in all the timed calls misses it.
        ReportCount("  files opened by those calls", openings.Count(), 0, "files");
    }

    // With a mode of 0 the call returns the size in bytes, including the driver's private data
    // after the public DEVMODEW, so the buffer cannot be sized from the structure alone.
    const LONG size = DocumentPropertiesW(nullptr, handle.Get(), name.data(), nullptr, nullptr, 0);
    Require(size > 0, "the driver gave no size for its device mode");
    std::vector<BYTE> devMode(size);
    const auto defaults = [&] {
        // DM_OUT_BUFFER without DM_IN_PROMPT fills the buffer and shows no dialog.
        Require(DocumentPropertiesW(nullptr, handle.Get(), name.data(), reinterpret_cast<DEVMODEW*>(devMode.data()),
                                    nullptr, DM_OUT_BUFFER) == IDOK,
                "the driver gave no default device mode");
    };
    defaults();
    // At least 100 runs here, and more if they take less than a second together.
    ReportRatio("warm default device mode without a sheet", MedianMilliseconds(kCalls / 5, defaults), getPrinter, 15);
}
