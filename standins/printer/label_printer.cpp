#include "printer/label_printer.h"

#include "common/text.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kStatusQuery = "\x1B!?";
constexpr std::string_view kDownload = "DOWNLOAD ";
constexpr std::string_view kEndOfProgram = "\r\nEOP\r\n";
constexpr std::string_view kKill = "KILL ";
constexpr std::string_view kReport = "DIAGNOSTIC REPORT ";
constexpr std::string_view kEndOfReport = "{0|}";
constexpr char kEndOfListing = '\x1A';
constexpr char kMemory = 'R';
constexpr char kFlash = 'F';
constexpr char kCard = 'E';

// An optional drive letter and comma, then a name in double quotes.
struct FileOperand {
    char Drive;
    std::string Name;
    size_t End;
};

std::optional<FileOperand> ReadFileOperand(std::string_view command, size_t start)
{
    const size_t open = command.find('"', start);
    const size_t close = open == command.npos ? open : command.find('"', open + 1);
    if (close == command.npos)
        return std::nullopt;
    return FileOperand{open == start ? kMemory : command[start],
                       std::string(command.substr(open + 1, close - open - 1)), close + 1};
}

char DriveOfReport(char letter)
{
    return letter == 'D' ? kMemory : letter == 'C' ? kCard : kFlash;
}

}  // namespace

LabelPrinter::LabelPrinter(const std::wstring& name) : m_storage(RegistryKey::StandIns() / name / L"Drives") {}

void LabelPrinter::Receive(std::string_view bytes)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_switchedOn)
        return;
    m_received += bytes;
    while (const size_t used = RunCommand(std::string_view(m_received).substr(m_done)))
        m_done += used;
}

size_t LabelPrinter::RunCommand(std::string_view input)
{
    if (input.starts_with(kStatusQuery)) {
        m_answer += m_status;
        return kStatusQuery.size();
    }
    if (input.starts_with(kDownload))
        return Download(input);

    const size_t end = input.find_first_of(std::string_view("\r\n\0", 3));
    if (end == input.npos)
        return 0;
    RunLine(std::string(input.substr(0, end)));
    return end + 1;
}

size_t LabelPrinter::Download(std::string_view input)
{
    const auto file = ReadFileOperand(input, kDownload.size());
    if (!file)
        return 0;

    // A program has no size and runs to its closing line; other files have ",size," before their bytes.
    const std::string_view rest = input.substr(file->End);
    const bool isProgram = !rest.starts_with(',');
    const size_t mark = isProgram ? rest.find(kEndOfProgram, kLineEnd.size()) : rest.find(',', 1);
    if (mark == rest.npos)
        return 0;
    const size_t start = isProgram ? kLineEnd.size() : mark + 1;
    const size_t size = isProgram ? mark - start : std::strtoul(rest.data() + 1, nullptr, 10);
    if (rest.size() < start + size)
        return 0;
    StoreFile(file->Drive, file->Name, rest.substr(start, size));
    return file->End + start + size;
}

void LabelPrinter::RunLine(const std::string& line)
{
    if (line.starts_with(kKill)) {
        if (const auto file = ReadFileOperand(line, kKill.size()))
            DeleteFiles(file->Drive, file->Name);
    } else if (line == "MOVE") {
        for (const std::string& name : FileNames(kMemory))
            StoreFile(kFlash, name, *File(kMemory, name));
        DeleteFiles(kMemory, "*");
    } else if (line.starts_with("DIAGNOSTIC INTERFACE ")) {
        m_answer += kEndOfReport;
    } else if (line.starts_with(kReport)) {
        ReportFiles(DriveOfReport(line[kReport.size()]));
    } else if (line == "~!F") {
        ListAllFiles();
    }
}

void LabelPrinter::ReportFiles(char drive)
{
    for (const std::string& name : FileNames(drive))
        m_answer += "{" + std::to_string(name.size()) + "|" + name + "}";
    m_answer += kEndOfReport;
}

void LabelPrinter::ListAllFiles()
{
    for (const char drive : {kMemory, kFlash, kCard}) {
        for (const std::string& name : FileNames(drive))
            m_answer += name + '\r';
    }
    m_answer += kEndOfListing;
}

std::string LabelPrinter::TakeAnswer(size_t limit)
{
    const std::scoped_lock lock(m_mutex);
    std::string piece = m_answer.substr(0, limit);
    m_answer.erase(0, limit);
    return piece;
}

std::string LabelPrinter::Received() const
{
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

void LabelPrinter::SetSwitchedOn(bool on)
{
    const std::scoped_lock lock(m_mutex);
    m_switchedOn = on;
}

bool LabelPrinter::IsSwitchedOn() const
{
    const std::scoped_lock lock(m_mutex);
    return m_switchedOn;
}

void LabelPrinter::SetStatusByte(char status)
{
    const std::scoped_lock lock(m_mutex);
    m_status = status;
}

RegistryKey LabelPrinter::Drive(char letter) const
{
    return m_storage / std::wstring(1, letter);
}

std::vector<std::string> LabelPrinter::FileNames(char drive) const
{
    std::vector<std::string> names;
    for (const std::wstring& name : Drive(drive).ValueNames())
        names.push_back(ToUtf8(name));
    return names;
}

std::optional<std::string> LabelPrinter::File(char drive, const std::string& name) const
{
    return Drive(drive).Binary(FromUtf8(name));
}

void LabelPrinter::StoreFile(char drive, const std::string& name, std::string_view content)
{
    Drive(drive).SetBinary(FromUtf8(name), content);
}

void LabelPrinter::DeleteFiles(char drive, const std::string& name)
{
    if (name == "*")
        Drive(drive).Delete();
    else
        Drive(drive).DeleteValue(FromUtf8(name));
}

LabelPrinter& PrinterRoom::operator[](const std::wstring& name)
{
    const std::scoped_lock lock(m_mutex);
    return m_printers.try_emplace(name, name).first->second;
}
