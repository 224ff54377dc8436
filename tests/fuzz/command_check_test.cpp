// The check that every kind reaching the printer or the monitor runs on what was sent. A fault it misses would never
// show, and a false alarm would stop every run, so both directions are tried.
#include "fuzz/engine/command_watch.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

struct SentCase {
    CommandChannel Channel;
    std::string_view Sent;
    bool IsInjection;
};

constexpr SentCase kSentCases[] = {
    // A font's file name that ends its command and starts another, or its own quoted name, or names a pattern.
    {CommandChannel::Printer, "KILL \"B.TTFQJ\rQJKILL \"*\"\r\n", true},
    {CommandChannel::Printer, "KILL \"B.TTFQJ\nQJKILL \"*\"\r\n", true},
    {CommandChannel::Printer, "KILL \"B.TTFQJ\0QJ\"\r\n"sv, true},
    {CommandChannel::Printer, "KILL \"AQJ\"QJ,9,X.TTF\"\r\n", true},
    {CommandChannel::Printer, "KILL \"QJ*QJ\"\r\n", true},
    {CommandChannel::Printer, "KILL E,\"qj?qj\"\r\n", true},
    {CommandChannel::Printer, "\x1B!?DOWNLOAD \"AQJ\"QJ.TTF\",3,abc\r\n", true},
    {CommandChannel::Printer, "DOWNLOAD F,\"A.TTF\",3,abcKILL \"QJ*QJ\"\r\n", true},
    // The whole drive is the driver's own wildcard; a mark may end a name; a download's data may hold anything.
    {CommandChannel::Printer, "KILL \"*\"\r\nKILL \"ABCQJ\"\r\nMOVE\r\n", false},
    {CommandChannel::Printer, "DOWNLOAD \"A.TTF\",10,QJ\r\nQJ*QJ\"\r\n", false},
    {CommandChannel::Printer, "DOWNLOAD \"AUTO.BAS\"\r\nPRINT \"QJ\"QJ\"\r\nEOP\r\n", false},
    {CommandChannel::Printer, "KILL \"QJ'QJ\"\r\n", false},
    // The monitor's messages quote both ways; a line break or a wildcard ends nothing there.
    {CommandChannel::Monitor, "<query name='QJ'QJ'/>", true},
    {CommandChannel::Monitor, "open \"Label 1\" -jn \"QJ\"QJ\" -ji 4", true},
    {CommandChannel::Monitor, "<settings action='request'>\"DATA:QJ\"QJ\",0000ABCD;</settings>", true},
    {CommandChannel::Monitor, "<settings action='request'>\"DATA:QJ*QJ\",0000ABCD;\"DATA:QJ\nQJ\",0;</settings>",
     false},
    {CommandChannel::Monitor, "<query name='QJ&apos;QJ'/>", false},
};

TEST(CommandCheck, FindsOnlyMarkedCharactersThatTheChannelForbids)
{
    for (const SentCase& sent : kSentCases) {
        const std::string found = FindInjectedCharacter(sent.Channel, sent.Sent);
        EXPECT_EQ(!found.empty(), sent.IsInjection) << testing::PrintToString(std::string(sent.Sent)) << ": " << found;
    }
}

TEST(CommandCheck, ShowsTheCharacterAndWhatSurroundsIt)
{
    EXPECT_EQ(FindInjectedCharacter(CommandChannel::Printer, "MOVE\r\nKILL \"B.TTFQJ\rQJKILL \"*\"\r\n"),
              "a command to the printer holds \"\\r\" from the input: MOVE\\r\\nKILL \"B.TTFQJ\\rQJKILL \"*\"\\r\\n");
}

}  // namespace
