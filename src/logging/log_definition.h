// The description of one of a printer's logs. This library only keeps descriptions, below "DATA:Logging"; the port
// monitor reads them there and writes the logs.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "logging/log_field.h"

#include <cstdint>
#include <optional>
#include <vector>

// All three are stored as numbers, and a stored number need not be one of those named here.
enum class LogKind : uint32_t { Jobs = 0, Pages = 1, Events = 2 };
enum class LogFormat : uint32_t { Csv = 0, Linear = 1, NoFile = 2, LegacyLinear = 3 };
enum class LogFileNaming : uint32_t { ByLogName = 0, ByDocumentName = 1, ByDate = 2, Numbered = 3 };

// The bits of LogDefinition::EventsFilter.
namespace LogEvent {
inline constexpr uint32_t kAll = 0x01;
inline constexpr uint32_t kWarnings = 0x02;
inline constexpr uint32_t kErrors = 0x04;
inline constexpr uint32_t kJobStarted = 0x10;
inline constexpr uint32_t kJobEnded = 0x20;
inline constexpr uint32_t kPageStarted = 0x40;
inline constexpr uint32_t kPageEnded = 0x80;
}  // namespace LogEvent

// A value: the store changes only through Save, Rename, Delete and DeleteLog. It knows the key that it was loaded from
// or last saved under, and these act on the stored log of that key; a log never stored acts on the stored log of its
// name.
class LogDefinition {
public:
    LogDefinition() = default;
    // An empty definition, for InitNew to fill.
    explicit LogDefinition(const OString& printerName) : m_printerName(printerName) {}
    // Loads the log. Whatever is missing or has the wrong size reads as false, 0 or empty.
    LogDefinition(const OString& printerName, const OString& logName);

    // Makes this a CSV log of jobs with an unused name, kept in DefaultDirectory(folderName).
    void InitNew(const OString& folderName);
    // The folder of that name, less its leading backslashes, below "C:\Log Files".
    [[nodiscard]] static OString DefaultDirectory(OString folderName);

    // ---- The store. A name that no key can hold, that holds a backslash, or that begins with "~:" (keys that saves of
    // earlier versions passed through) names no log: nothing is read or touched for it. Names that differ only in
    // letter case are one log, as they are one key. Each of these holds the lock of the printer's logs; a save that
    // cannot take it fails. A save that stops anywhere leaves the log as it was or as it is now, under its old or its
    // new name, and every other log as it was.

    // Stores the log under its name, in place of its stored log and of any other log of that name, unless it is stored
    // so already. False when it was not written, or when a field was left out because no key can hold its name.
    bool Save() const;
    // Stores the log under the new name, in place of a log of that name, and removes the former log: with one rename
    // when what is stored is what this holds. False when that failed, or a field has a name that no key can hold: the
    // name then stays as it was.
    bool Rename(const OString& newName);
    // Removes the stored log. True when no log of its name is stored any more.
    bool Delete();
    static bool DeleteLog(const OString& printerName, const OString& logName);

    // Sorted.
    [[nodiscard]] static OStringArray ListLogs(const OString& printerName);
    [[nodiscard]] bool LogExists(const OString& logName) const;
    // Whether both names stand for one stored log.
    [[nodiscard]] static bool IsSameLog(const OString& logName, const OString& otherName);
    // Whether a log of that name can be stored: its key's name not empty, not too long, free of backslashes, and not
    // that of a key that a save passes through.
    [[nodiscard]] static bool CanNameLog(const OString& logName);
    // "Jobs", "Pages" or "Events" by the log type, with the lowest number after it that makes the name an unused one.
    [[nodiscard]] OString MakeUniqueLogName() const;

    [[nodiscard]] const OString& GetPrinterName() const { return m_printerName; }
    // The raw name of the key below "DATA:Logging" that the log was loaded from or last saved under; empty for a log
    // never stored.
    [[nodiscard]] const OString& GetStoredKey() const { return m_storedKey; }

    // ---- The fields, ascending by order. Any change of the list ends the pointers and references into it.

    [[nodiscard]] const std::vector<logField>& GetFields() const { return m_fields; }
    // Null outside the list.
    [[nodiscard]] const logField* GetField(int index) const;
    // A new field goes ahead of those with the same order.
    void InsertField(logField field);
    void AddField(const OString& key, const OString& name, const OString& parameters, LogFieldFormat format,
                  uint32_t order);
    void RemoveAllFields() { m_fields.clear(); }

    // Each of these replaces the list: by the usual fields of the log type and format, by the stored fields with these
    // keys, or by the user's arrangement (keys and captions index for index), in which a field keeps its stored
    // parameters.
    void SetDefaultFields();
    void LoadFields(const OStringArray& keys);
    void SetFields(const OStringArray& keys, const OStringArray& names);

    // Keys are case-sensitive here; an unknown one is a text without parameters.
    [[nodiscard]] static LogFieldFormat DefaultFieldFormat(const OString& key);
    [[nodiscard]] static OString DefaultFieldParameters(const OString& key);

    // ---- The log's file, named as the port monitor would name it now

    // With the dot; empty for a format without a file.
    [[nodiscard]] OString GetExtension() const;
    [[nodiscard]] bool WritesFile() const { return !GetExtension().IsEmpty(); }
    // Empty when the naming is unknown, has nothing to go by, or gives a name that no file in the folder itself may
    // have (IsHostFileName: "..\x", "a/b", "C:\x", "NUL.csv").
    [[nodiscard]] OString MakeFileName(LogFileNaming naming) const;
    [[nodiscard]] OString GetFileName() const { return MakeFileName(LogOrganization); }
    [[nodiscard]] OString GetFilePath() const { return PathInDirectory(GetFileName()); }
    // The first of "Name_1", "Name_2" ... that has no file yet; nothing when a million are taken, or when no file may
    // have such a name.
    [[nodiscard]] std::optional<OString> FindFreeNumberedName() const;

    OString Name;
    OString LoggingDirectory;
    OString DocumentName;
    LogFileNaming LogOrganization = LogFileNaming::ByLogName;
    bool Enabled = false;
    LogKind LogType = LogKind::Jobs;
    LogFormat Format = LogFormat::Csv;
    uint32_t DataOffset = 0;           // linear formats
    bool PadName = false;              // linear formats
    bool DisplayEmptyFields = false;   // linear formats
    bool IncludeHeaderRecord = false;  // CSV
    uint32_t EventsFilter = 0;         // LogEvent bits

private:
    // The path of the key that holds the stored log now.
    [[nodiscard]] std::optional<OString> StoredPath() const;
    void LoadFieldsFrom(const OString& logKey, const OStringArray& keys);
    [[nodiscard]] OString ReadFieldParameters(const OString& key, const OString& defaultParameters) const;
    void AddDefaultField(const OString& key, const OString& name, uint32_t order);
    void EnsureCategoryField();
    [[nodiscard]] OString MakeBaseName(LogFileNaming naming) const;
    [[nodiscard]] OString PathInDirectory(const OString& fileName) const { return LoggingDirectory + '\\' + fileName; }

    OString m_printerName;
    // Where the stored log is, not what it holds: a save that moves the log moves this with it.
    mutable OString m_storedKey;
    std::vector<logField> m_fields;
};
