// One field of a job log's records, and the keys of the data items that the port monitor can fill in.
#pragma once

#include "foundation/string.h"

#include <cstdint>

// Stored as numbers.
enum class LogFieldFormat : uint32_t { Text = 0, Number = 1, Time = 3 };

struct logField {
    OString Key;   // a LogFieldKey; names the field's registry key, so it is unique within a log
    OString Name;  // the caption, which is the user's to choose
    LogFieldFormat Format = LogFieldFormat::Text;
    uint32_t Order = 0;  // from 1; a field of order 0 comes first and is hidden from the user
    OString Parameters;  // the layout of a time
};

namespace LogFieldKey {
inline constexpr const char* kStartTime = "StartTime";
inline constexpr const char* kEndTime = "EndTime";
inline constexpr const char* kSubmittedTime = "SubmittedTime";
inline constexpr const char* kPrinterName = "PrinterName";
inline constexpr const char* kModelName = "ModelName";
inline constexpr const char* kPort = "Port";
inline constexpr const char* kJobName = "JobName";
inline constexpr const char* kClientName = "ClientName";
inline constexpr const char* kUserName = "UserName";
inline constexpr const char* kSize = "Size";
inline constexpr const char* kRecordFileName = "RecordFileName";
inline constexpr const char* kPageCount = "PageCount";
inline constexpr const char* kWarnings = "Warnings";
inline constexpr const char* kErrors = "Errors";
inline constexpr const char* kStatus = "Status";
inline constexpr const char* kPageIndex = "PageIndex";
inline constexpr const char* kType = "Type";
inline constexpr const char* kTime = "Time";
inline constexpr const char* kEventId = "EventID";
inline constexpr const char* kDescription = "Description";
inline constexpr const char* kCategory = "Category";
}  // namespace LogFieldKey
