/*
 * Opens the driver's dialogs in UI sessions, prepares printer settings in the registry and looks
 * up the driver's texts for tests to compare. A preferences session stores its outcome in
 * m_accepted once the dialog call returns, so a test joins the session before reading it.
 */
#include "support/driver_test.h"

DriverTest::DriverTest() : m_sideEffects(m_driver.Module()) {}

DriverTest::~DriverTest()
{
    EXPECT_EQ(m_sideEffects.TakeEventLog(), std::vector<std::wstring>());
}

UiSession DriverTest::OpenPreferences(const PrinterSetup& printer, std::string devMode, DWORD mode)
{
    // The name is copied, but the fixture is captured by pointer and must outlive the session.
    return UiSession([this, name = printer.Name, devMode, mode] {
        m_accepted = LoadedDriver::ShowPreferences(name, devMode, mode);
    });
}

UiSession DriverTest::OpenProperties(const PrinterSetup& printer)
{
    return UiSession([this, name = printer.Name] { m_driver.ShowProperties(name); });
}

void DriverTest::RestrictUser(const PrinterSetup& printer)
{
    constexpr DWORD kAboveAdministrators = 4;
    (RegistryKey::PrinterData(printer.Name) / L"Security").SetNumber(L"Local Access Level", kAboveAdministrators);
}

RegistryKey DriverTest::Settings(const PrinterSetup& printer)
{
    return RegistryKey::PrinterData(printer.Name) / L"Settings";
}

std::wstring DriverTest::LocaleText(int id) const
{
    for (const std::string archive : {"nor", "base"}) {
        const std::filesystem::path file = ScratchFolder() / (archive + "-texts.dll");
        // The extracted library stays in the scratch folder, so later lookups skip the archive.
        if (!std::filesystem::exists(file))
            WriteBytes(file, ReadArchive(archive).at(archive + "-r[enu].dll"));
        const UniqueModule library(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        const wchar_t* text = nullptr;
        // With a buffer size of 0, LoadStringW returns a pointer into the library, not necessarily
        // null-terminated. The length bounds the copy, made before the library unloads; 0 moves on
        // to "base".
        if (const int length = LoadStringW(library.Get(), id, reinterpret_cast<wchar_t*>(&text), 0))
            return {text, static_cast<size_t>(length)};
    }
    throw std::runtime_error("there is no string " + std::to_string(id));
}
