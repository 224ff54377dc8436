// Stands in for a Norvik printer: takes KEVO commands, keeps files on its drives and answers status and listings.
#pragma once

#include "common/registry_key.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Thread-safe. Drives are 'R' (memory), 'F' (flash) and 'E' (card); their files outlast the process.
class LabelPrinter {
public:
    explicit LabelPrinter(const std::wstring& name);

    // Commands may arrive in pieces of any size.
    void Receive(std::string_view bytes);
    // Takes up to `limit` bytes of what the printer has to say.
    [[nodiscard]] std::string TakeAnswer(size_t limit);
    // Every byte that has arrived.
    [[nodiscard]] std::string Received() const;

    // A printer that is switched off takes nothing and says nothing.
    void SetSwitchedOn(bool on);
    [[nodiscard]] bool IsSwitchedOn() const;
    void SetStatusByte(char status);

    [[nodiscard]] std::vector<std::string> FileNames(char drive) const;
    [[nodiscard]] std::optional<std::string> File(char drive, const std::string& name) const;
    void StoreFile(char drive, const std::string& name, std::string_view content);
    // "*" deletes all.
    void DeleteFiles(char drive, const std::string& name);

private:
    [[nodiscard]] RegistryKey Drive(char letter) const;
    // Each returns how many bytes the command at the start of `input` takes, or 0 when it is not complete yet.
    size_t RunCommand(std::string_view input);
    size_t Download(std::string_view input);
    void RunLine(const std::string& line);
    void ReportFiles(char drive);
    void ListAllFiles();

    const RegistryKey m_storage;
    mutable std::recursive_mutex m_mutex;
    std::string m_received;
    size_t m_done = 0;  // how much of m_received has been run
    std::string m_answer;
    char m_status = 0;
    bool m_switchedOn = true;
};

// The printers at the far ends of the ports, by the spooler's name for them.
class PrinterRoom {
public:
    LabelPrinter& operator[](const std::wstring& name);

private:
    std::mutex m_mutex;
    std::map<std::wstring, LabelPrinter> m_printers;
};
