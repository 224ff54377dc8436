// LogDefinition: the names of log files. The port monitor arrives at the same names by the same rules.
#include "logging/log_definition.h"

#include "platform/win32.h"
#include "services/file.h"
#include "services/host_file_names.h"

namespace {

constexpr int kHighestFileNumber = 1'000'000;

OString TodayInUtc()
{
    SYSTEMTIME now{};
    GetSystemTime(&now);
    OString date;
    date.FormatA("%02u%02u%u", now.wMonth, now.wDay, now.wYear);
    return date;
}

}  // namespace

OString LogDefinition::GetExtension() const
{
    switch (Format) {
    case LogFormat::Csv: return ".csv";
    case LogFormat::Linear:
    case LogFormat::LegacyLinear: return ".txt";
    default: return {};
    }
}

OString LogDefinition::MakeFileName(LogFileNaming naming) const
{
    const OString baseName = MakeBaseName(naming);
    if (baseName.IsEmpty())
        return baseName;
    // A log's or document's name comes from the registry, where anyone may have put a path or a device's name, and the
    // fields page deletes the file that it names.
    const OString fileName = baseName + GetExtension();
    return IsHostFileName(fileName) ? fileName : OString();
}

OString LogDefinition::MakeBaseName(LogFileNaming naming) const
{
    switch (naming) {
    case LogFileNaming::ByLogName: return Name;
    case LogFileNaming::ByDocumentName: return DocumentName;
    case LogFileNaming::ByDate: return TodayInUtc();
    case LogFileNaming::Numbered: return FindFreeNumberedName().value_or(OString());
    }
    return {};
}

std::optional<OString> LogDefinition::FindFreeNumberedName() const
{
    for (int number = 1; number <= kHighestFileNumber; ++number) {
        const OString candidate = Name + '_' + OString(number);
        const OString fileName = candidate + GetExtension();
        // The number neither adds a character that the rule refuses nor, after the "_", makes a device's name: every
        // other candidate would be refused too.
        if (!IsHostFileName(fileName))
            return std::nullopt;
        if (!OFile::Exists(PathInDirectory(fileName)))
            return candidate;
    }
    return std::nullopt;
}
