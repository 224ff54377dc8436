// The fields on offer for each type of log.
#include "pages/tools/logging/edit/field_catalogue.h"

#include "logging/log_field.h"

#include <iterator>

namespace {

constexpr OfferedField kStartTime{LogFieldKey::kStartTime, "Start time"};
constexpr OfferedField kEndTime{LogFieldKey::kEndTime, "End time"};
constexpr OfferedField kSubmittedTime{LogFieldKey::kSubmittedTime, "Submitted time"};
constexpr OfferedField kPrinterName{LogFieldKey::kPrinterName, "Printer name"};
constexpr OfferedField kModelName{LogFieldKey::kModelName, "Printer model"};
constexpr OfferedField kPort{LogFieldKey::kPort, "Port"};
constexpr OfferedField kJobName{LogFieldKey::kJobName, "Job name"};
constexpr OfferedField kClientName{LogFieldKey::kClientName, "Client computer name"};
constexpr OfferedField kUserName{LogFieldKey::kUserName, "User name"};
constexpr OfferedField kSize{LogFieldKey::kSize, "Size in bytes"};
constexpr OfferedField kRecordFileName{LogFieldKey::kRecordFileName, "Printer code recording file"};
constexpr OfferedField kPageCount{LogFieldKey::kPageCount, "Number of pages"};
constexpr OfferedField kWarnings{LogFieldKey::kWarnings, "Number of warnings per job"};
constexpr OfferedField kErrors{LogFieldKey::kErrors, "Number of errors per job"};
constexpr OfferedField kStatus{LogFieldKey::kStatus, "Status"};
constexpr OfferedField kPageIndex{LogFieldKey::kPageIndex, "Relative page index"};
constexpr OfferedField kType{LogFieldKey::kType, "Event type"};
constexpr OfferedField kTime{LogFieldKey::kTime, "Event time"};
constexpr OfferedField kEventId{LogFieldKey::kEventId, "Event identifier"};
constexpr OfferedField kDescription{LogFieldKey::kDescription, "Event description"};
constexpr OfferedField kCategory{LogFieldKey::kCategory, "Event category"};

constexpr OfferedField kOfferedForJobs[] = {
    kStartTime, kEndTime, kSubmittedTime,  kPrinterName, kModelName, kPort,   kJobName, kClientName,
    kUserName,  kSize,    kRecordFileName, kPageCount,   kWarnings,  kErrors, kStatus,
};
constexpr OfferedField kOfferedForPages[] = {
    kStartTime,  kSubmittedTime, kPrinterName, kModelName,      kPort,      kJobName,
    kClientName, kUserName,      kSize,        kRecordFileName, kPageIndex,
};
constexpr OfferedField kOfferedForEvents[] = {
    kType, kTime, kPrinterName, kUserName, kPort, kEventId, kDescription, kCategory, kPageIndex,
};

}  // namespace

std::span<const OfferedField> GetOfferedFields(LogKind type)
{
    switch (type) {
    case LogKind::Jobs: return kOfferedForJobs;
    case LogKind::Pages: return kOfferedForPages;
    case LogKind::Events: return kOfferedForEvents;
    }
    return {};
}

int GetFieldLimit(LogKind type)
{
    switch (type) {
    case LogKind::Jobs: return std::size(kOfferedForJobs);
    case LogKind::Pages: return std::size(kOfferedForPages);
    default: return std::size(kOfferedForEvents) + 1;
    }
}
