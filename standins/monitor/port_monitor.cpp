// How messages and jobs reach the monitor.
#include "monitor/port_monitor.h"

#include "common/import_redirection.h"
#include "common/installation.h"
#include "common/text.h"

namespace {

constexpr std::string_view kMailboxTrigger = "XPML:";  // followed by the printer's name, a comma and the slot
constexpr int kOk = 200;
constexpr int kServerError = 500;
constexpr uint16_t kUsualPort = 6160;

std::wstring FromAnsi(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    // A character takes at least one byte, so the byte count is room enough, and the result is cut
    // to the count written. Empty text stays empty.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

}  // namespace

// The listener calls back into this object from its own threads. As the last member it is built
// last and destroyed first, so the members that its handler uses exist whenever it runs.
PortMonitor::PortMonitor(HMODULE module, MonitorInterfaceFunction* driver, PrinterRoom& printers)
    : m_driver(driver), m_printers(printers), m_listener([this](const auto& form) { return AnswerOverNetwork(form); })
{
    RedirectMailbox(module);
    RedirectRawJobs(module);
    StartListening();
}

PortMonitor::~PortMonitor()
{
    // Stops taking connections before the wait, so that new ones cannot keep adding queries to
    // wait for.
    StopListening();
    FinishQueries();
}

void PortMonitor::Change(const std::function<void(MonitorBehaviour&)>& change)
{
    const std::scoped_lock lock(m_mutex);
    // Runs under the lock that Note takes, so a message sees all of a change or nothing of it. The
    // function should be short, as messages wait for it.
    change(m_behaviour);
}

// Unlike RestartNetwork, which obeys the stored port, this picks a free one and writes the same
// number to both registry keys.
void PortMonitor::StartListening()
{
    const uint16_t port = m_listener.Listen(0);
    for (const RegistryKey& key : {RegistryKey::LocalNetwork(), RegistryKey::Machine() / L"Network" / L"@localhost"}) {
        key.SetNumber(L"TCP Port", port);
        // Makes the driver call "localhost": the computer's own name need not resolve to loopback.
        key.SetFlag(L"Network Bidirectional", false);
    }
}

void PortMonitor::StopListening()
{
    m_listener.Stop();
}

void PortMonitor::RestartNetwork()
{
    const RegistryKey settings = RegistryKey::LocalNetwork();
    // An absent flag counts as enabled and an absent port as 6160. With 7000 stored, the listener
    // moves to 7000.
    if (settings.Flag(L"TCP Enabled").value_or(true))
        m_listener.Listen(static_cast<uint16_t>(settings.Number(L"TCP Port").value_or(kUsualPort)));
    else
        m_listener.Stop();
}

// Records the message and copies the behaviour in one locked step. The answer is worked out from
// that copy, so a change made meanwhile applies from the next message on.
MonitorBehaviour PortMonitor::Note(const Message& message)
{
    const std::scoped_lock lock(m_mutex);
    m_messages.push_back(message);
    return m_behaviour;
}

std::optional<std::string> PortMonitor::AnswerOverNetwork(const HttpListener::Form& form)
{
    const auto field = [&](const char* name) { return form.contains(name) ? form.at(name) : ""; };
    // A missing field reads as empty text, so the sum is whichever of the two names the form
    // carries.
    const Message message{FromUtf8(field("printer") + field("share")), field("xpml"), false};
    const MonitorBehaviour behaviour = Note(message);
    // An empty filter matches every message. With the filter "abc" and Stalls, a message
    // containing "abc" is left waiting and the others get their normal answer.
    const bool meetsFault =
        behaviour.FaultyMessages.empty() || message.Text.find(behaviour.FaultyMessages) != std::string::npos;
    switch (meetsFault ? behaviour.OverNetwork : MonitorBehaviour::Network::Answers) {
        using enum MonitorBehaviour::Network;
    case Stalls: return std::nullopt;
    // Announces 99 bytes but sends 3 before the listener closes the connection, so the caller sees
    // a body cut short.
    case ClosesEarly: return "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n7.0";
    case SendsRubbish: return "\x01\xFF rubbish\r\n\r\n;;;;;;";
    case ReportsAnError: return HttpListener::Response(kServerError, "");
    default: return HttpListener::Response(kOk, Answer(message.Printer, message.Text, behaviour));
    }
}

// Wine's GetPrinterDataA only reads stored values; Windows' would ask the monitor.
void PortMonitor::RedirectMailbox(HMODULE module)
{
    m_redirections.push_back(REDIRECT_IMPORT(
        module, GetPrinterDataA,
        [this](auto original, HANDLE printer, LPSTR name, DWORD* type, BYTE* data, DWORD size, DWORD* needed) {
            // Both the prefix and the DWORD-sized buffer mark a message; other reads go on to the
            // original function.
            if (std::string_view(name).starts_with(kMailboxTrigger) && size == sizeof(DWORD))
                return AnswerThroughMailbox(name + kMailboxTrigger.size(), data, needed);
            return original(printer, name, type, data, size, needed);
        }));
}

DWORD PortMonitor::AnswerThroughMailbox(const std::string& trigger, BYTE* data, DWORD* needed)
{
    // The last comma separates the slot, so a printer's name may contain commas: "Shop, left,7"
    // gives "Shop, left" and "7".
    const size_t comma = trigger.rfind(',');
    const RegistryKey mailbox = RegistryKey::Machine() / L"XPML";
    const std::wstring slot = FromAnsi(trigger.substr(comma + 1));
    const Message message{FromAnsi(trigger.substr(0, comma)), mailbox.Binary(slot).value_or(""), true};
    const MonitorBehaviour behaviour = Note(message);
    // Reported as if there were no such value. The message has been noted by then and still shows
    // up in Messages.
    if (!behaviour.ServesMailbox || message.Text.empty())
        return ERROR_FILE_NOT_FOUND;

    const std::string reply = Answer(message.Printer, message.Text, behaviour);
    // The reply takes the message's place in the slot. The caller's DWORD receives only the length
    // of the reply, so the text has to be in the registry before this returns.
    mailbox.SetBinary(slot, reply);
    *needed = static_cast<DWORD>(
        BytesOf(static_cast<DWORD>(reply.size())).copy(reinterpret_cast<char*>(data), sizeof(DWORD)));
    return ERROR_SUCCESS;
}

// Wine's spooler has no language monitors, so the jobs are overheard on their way into it.
void PortMonitor::RedirectRawJobs(HMODULE module)
{
    m_redirections.push_back(
        REDIRECT_IMPORT(module, StartDocPrinterW, [this](auto original, HANDLE printer, DWORD level, BYTE* info) {
            const wchar_t* name = reinterpret_cast<const DOC_INFO_1W*>(info)->pDocName;
            const std::scoped_lock lock(m_mutex);
            // Jobs are kept by printer handle, so several can be open at once. A new start on the
            // same handle replaces what an unfinished job had gathered.
            m_openJobs[printer] = {name ? name : L""};
            return original(printer, level, info);
        }));
    m_redirections.push_back(REDIRECT_IMPORT(
        module, WritePrinter, [this](auto original, HANDLE printer, void* data, DWORD size, DWORD* written) {
            const std::scoped_lock lock(m_mutex);
            // Successive writes join into one text of bytes. A write without a noted start creates
            // an entry with an empty name.
            m_openJobs[printer].Data.append(static_cast<const char*>(data), size);
            return original(printer, data, size, written);
        }));
    m_redirections.push_back(REDIRECT_IMPORT(module, EndDocPrinter, [this](auto original, HANDLE printer) {
        std::unique_lock lock(m_mutex);
        // Takes the job out of the map under the lock and then lets go, so that other threads can
        // still leave messages while the job is delivered. A handle without a job goes straight to
        // the original function.
        const auto job = m_openJobs.extract(printer);
        lock.unlock();
        if (!job)
            return original(printer);
        FinishRawJob(DescribePrinter(printer).Name, job.mapped());
        // Wine would fail the job for a port that it cannot reach, but it has just been delivered.
        original(printer);
        return TRUE;
    }));
}

std::vector<PortMonitor::Message> PortMonitor::Messages() const
{
    const std::scoped_lock lock(m_mutex);
    // Returns a copy, so callers such as MessagesWith can walk it without the lock while new
    // messages arrive.
    return m_messages;
}

std::vector<std::string> PortMonitor::MessagesWith(std::string_view text) const
{
    std::vector<std::string> found;
    for (const Message& message : Messages()) {
        // The search is for an exact, case-sensitive part of the message; empty text finds every
        // message.
        if (message.Text.find(text) != std::string::npos)
            found.push_back(message.Text);
    }
    return found;
}

// Jobs that are still being written are in m_openJobs and do not appear here.
std::vector<PortMonitor::RawJob> PortMonitor::RawJobs() const
{
    const std::scoped_lock lock(m_mutex);
    return m_rawJobs;
}
