// Recognises a printer that a terminal session has redirected from its client machine.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>

struct TerminalSessionPrinter {
    static constexpr int32_t kNoSession = -1;

    // Reads the redirection data of an open printer. What cannot be read stays empty.
    explicit TerminalSessionPrinter(HANDLE printer);

    [[nodiscard]] bool IsRedirected() const { return SessionId != kNoSession; }

    // Windows 2000 stores neither name, but calls the printer "name/client/session". Takes both from there and stores
    // them as later systems do. Any other form of name changes nothing.
    void ParseLegacyName(HANDLE printer);

    int32_t SessionId = kNoSession;
    OString PrinterName;  // on the client
    OString ClientName;
};
