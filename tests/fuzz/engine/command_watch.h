// Sees to it that no text from outside becomes a second command or a wildcard in what the driver sends to the printer,
// nor the end of a quoted name there or in what it sends to the port monitor.
#pragma once

#include <string>
#include <string_view>

// The mutator puts each character that a command must not take from its input between two marks, so that the check
// knows where it came from: "QJ*QJ". The marks are letters, which every name rule of the driver allows.
inline constexpr std::string_view kInputMark = "QJ";
inline constexpr std::string_view kMarkedCharacters[] = {
    "QJ\rQJ", "QJ\nQJ", {"QJ\0QJ", 5}, "QJ\"QJ", "QJ'QJ", "QJ*QJ", "QJ?QJ",
};

enum class CommandChannel {
    // The bytes that reach the printer: commands, and the data of the downloads among them.
    Printer,
    // The XPML messages to the port monitor, and the older monitor's query command.
    Monitor,
};

// Describes the first marked character in `sent` that its channel forbids, with what surrounds it; empty when there is
// none. The data of a download is no command, and may hold anything.
[[nodiscard]] std::string FindInjectedCharacter(CommandChannel channel, std::string_view sent);
