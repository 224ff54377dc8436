// An automation handle, used as the maker's automation library uses one.
#pragma once

#include "driver/loaded_driver.h"

#include <filesystem>

class Automation {
public:
    static constexpr uint32_t kAllSections = 0xFFFFFFFF;

    Automation(const LoadedDriver& driver, const std::wstring& printer)
        : m_driver(driver), m_printer(OpenInstalledPrinter(printer)),
          m_handle(driver.Export<void*(HANDLE)>("QAV_Printer_Open")(m_printer.Get()))
    {}
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;
    ~Automation() { Call("QAV_Printer_Close"); }

    void Load() const { Call("QAV_Settings_Load"); }
    void Save() const { Call("QAV_Settings_Save"); }
    void Reset(uint32_t sections = kAllSections) const { Call("QAV_Settings_Reset", sections); }
    void Export(const std::filesystem::path& file, uint32_t sections = kAllSections) const
    {
        Call("QAV_Settings_Export", file.c_str(), sections);
    }
    void Import(const std::filesystem::path& file, uint32_t sections = kAllSections) const
    {
        Call("QAV_Settings_Import", file.c_str(), sections);
    }
    void SendFile(const std::filesystem::path& file) const { Call("QAV_Printer_SendFile", file.c_str()); }

    [[nodiscard]] uint32_t ActionFlags(int action) const { return Call<uint32_t>("QAV_Printer_ActionFlag", action); }
    bool Action(int action) const { return Call<bool>("QAV_Printer_Action", action); }
    bool ActionUI(HWND parent, int action) const { return Call<bool>("QAV_Printer_ActionUI", parent, action); }

private:
    template <typename Result = void, typename... Arguments>
    Result Call(const char* name, Arguments... arguments) const
    {
        return m_driver.Export<Result(void*, Arguments...)>(name)(m_handle, arguments...);
    }

    const LoadedDriver& m_driver;
    UniquePrinter m_printer;
    void* m_handle;
};
