// The memory of a Norvik printer as a FileSystem.
#pragma once

#include "comm/file_system.h"
#include "comm/port_monitor_state.h"
#include "comm/printer_stream.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <functional>
#include <optional>

// Lists, writes and deletes files, each by a query that shows its progress. The drives are "R:" (memory), "F:" (flash)
// and "E:" (card), and have no directories. A name that fails IsSafePrinterFileName gives FileResult::InvalidName.
class FileSystem_Norvik : public FileSystem {
public:
    using StringLoader = std::function<OString(unsigned id)>;

    // All three come from the driver UI object, which must outlive this one.
    FileSystem_Norvik(prtstream& stream, PortMonitorState& monitor, StringLoader loadString);

    [[nodiscard]] FileResult GetDrives(DiskInformation& drives) override;
    // A model without diagnostic reports lists the same files for every drive.
    [[nodiscard]] FileResult ListDirectory(const OString& path, FilePropertiesArray& listing) override;
    [[nodiscard]] FileResult WriteWholeFile(const OString& path, ByteSpan data) override;
    [[nodiscard]] FileResult RemoveFile(const OString& path) override;
    [[nodiscard]] FileResult RemoveAllFiles(const OString& directory) override;

private:
    [[nodiscard]] bool ModelSays(bool (&feature)(const PrinterModel&)) const;
    [[nodiscard]] bool SelectDiagnosticInterface();
    // The printer's answer to one command line.
    [[nodiscard]] std::optional<Bytes> FetchAnswer(const OString& title, const OString& command);
    // Both send one query and wait for it; true when it completed.
    [[nodiscard]] bool RunQuery(const OString& title, const OString& command);
    [[nodiscard]] bool RunWithoutAnswer(const OString& title, const OString& parameters,
                                        const std::function<void()>& writeCommand);
    [[nodiscard]] FileResult RunDeletion(const std::function<void()>& writeCommand);

    prtstream& m_stream;
    PortMonitorState& m_monitor;
    StringLoader m_loadString;
    bool m_hasCard;
    std::optional<OString> m_diagnosticPort;  // the port type to which the printer sends its reports
};
