// The two ways to the port monitor: an HTTP POST, and a registry value with a printer-data request as its trigger.
#include "comm/xpml_client.h"

#include "comm/http/http_exchange.h"
#include "comm/http/http_request.h"
#include "comm/monitor_settings.h"
#include "comm/unused_tick.h"
#include "platform/handles.h"
#include "platform/win32.h"
#include "services/registry.h"
#include "settings/printer_info.h"
#include "settings/printer_registry.h"
#include "settings/spooler_query.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr const char* kMailboxKey = "LOCAL:XPML/";
constexpr const char* kTriggerPrefix = "XPML:";

HttpRequest MakeRequest(const OString& printerName, const PrinterInfo& printer, std::string_view message)
{
    HttpRequest request;
    request.Method = HttpRequest::kPost;
    request.Path = "/xpml";
    request.FormFields.push_back({"xpml", StringFromUtf8(message)});
    if (!printer.HasServer)
        request.FormFields.push_back({"printer", printerName});
    else if (printer.ShareName.IsEmpty())
        request.FormFields.push_back({"printer", printer.ShortName});
    else
        request.FormFields.push_back({"share", printer.ShareName});
    return request;
}

OString ChooseServer(const PrinterRegistry& store, const PrinterInfo& printer)
{
    if (NetworkSetting::kAddressOverride.Read(store)) {
        OString address = store.GetString(NetworkSetting::kServerAddressKey);
        if (!address.IsEmpty())
            return address;
    }
    return NetworkSetting::kBidirectional.Read(store) ? printer.ServerName : "localhost";
}

// Has the monitor serve the slot of that tick. Returns the length that it announces for its reply.
std::optional<int32_t> TriggerMailbox(const OString& printerName, const OString& tick)
{
    const UniquePrinter printer = OpenPrinterForUse(printerName);
    if (!printer)
        return std::nullopt;

    OString trigger = kTriggerPrefix + printerName + "," + tick;
    trigger.SetAnsiCodePage();
    int32_t length = 0;
    DWORD needed = 0;
    const DWORD error = GetPrinterDataA(printer.Get(), const_cast<char*>(trigger.NarrowStr()), nullptr,
                                        AsWritableBytes(length).data(), sizeof length, &needed);
    if (error != ERROR_SUCCESS || needed == 0)
        return std::nullopt;
    return length;
}

}  // namespace

XpmlResult XpmlClient::QueryStatus(const OString& printerName, std::string_view message)
{
    return Dispatch(printerName, message, ReplyLimit::kAcknowledgement).Result;
}

XpmlResult XpmlClient::Query(const OString& printerName, std::string_view message, Bytes& reply, size_t longestReply)
{
    Answer answer = Dispatch(printerName, message, longestReply);
    if (answer.Response)
        reply = std::move(answer.Response->Body);
    return answer.Result;
}

XpmlClient::Answer XpmlClient::Dispatch(const OString& printerName, std::string_view message, size_t longestReply)
{
    if (auto response = SendOverNetwork(printerName, message, longestReply))
        return {XpmlResult::Network, std::move(response)};
    if (PrinterInfo(printerName).HasServer)
        return {};
    if (auto response = SendThroughMailbox(printerName, message, longestReply))
        return {XpmlResult::Mailbox, std::move(response)};
    return {};
}

std::optional<HttpResponse> XpmlClient::SendOverNetwork(const OString& printerName, std::string_view message,
                                                        size_t longestReply)
{
    const PrinterRegistry store = UnmirroredStore(printerName);
    const PrinterInfo printer(printerName);
    const auto& networkSwitch = printer.HasServer ? NetworkSetting::kCommunication : NetworkSetting::kTcpEnabled;
    if (!networkSwitch.Read(store))
        return std::nullopt;

    HttpRequest request = MakeRequest(printerName, printer, message);
    const OString server = ChooseServer(store, printer);
    // Held to the connection page's ranges, so that no stored number makes the port another, the attempts endless or
    // a silent peer keep every application that prints waiting.
    const auto port = static_cast<uint16_t>(NetworkSetting::kHeldTcpPort.Read(store));
    const auto timeout = static_cast<uint32_t>(NetworkSetting::kHeldTimeout.Read(store));
    const int attempts = NetworkSetting::kHeldRetries.Read(store) + 1;

    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (auto response = SendHttpRequest(request, server, port, timeout, longestReply))
            return response;
    }
    return std::nullopt;
}

std::optional<HttpResponse> XpmlClient::SendThroughMailbox(const OString& printerName, std::string_view message,
                                                           size_t longestReply)
{
    if (message.empty())
        return std::nullopt;

    const ORegistry registry;
    // The slot is named after the tick count read as a signed number.
    const OString tick(static_cast<int32_t>(TakeUnusedTick()));
    const OString slot = kMailboxKey + tick;
    if (!registry.SetBinary(slot, TextBytes(message)))
        return std::nullopt;
    const ScopeExit deleteSlot([&] { registry.Delete(slot, false); });

    const std::optional<int32_t> announcedLength = TriggerMailbox(printerName, tick);
    if (!announcedLength)
        return std::nullopt;

    // More than was announced cannot be the reply, nor can more than the question's reply holds, and neither is read;
    // the monitor has answered all the same.
    HttpResponse response;
    const size_t longest = std::min(static_cast<size_t>(std::max(*announcedLength, 0)), longestReply);
    const std::optional<Bytes> reply = registry.ReadValue(slot, longest);
    if (reply && !reply->empty()) {
        response.SetContentLength(static_cast<int>(reply->size()));
        response.SetBody(*reply);
    }
    return response;
}
