// The names of control characters and the decoder of function-character notation.
#include "foundation/control_characters.h"

#include "foundation/code_pages.h"
#include "foundation/number_text.h"
#include "platform/win32.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Maps control codes to names and back, and turns function-character notation into bytes. The
// decoder goes through the text once: Decode takes a character from the front of m_rest and hands
// it to the line-break, escape or plain path, which may consume more and appends to m_output.
// Flags set by escapes affect only the text after them. The position of a name in this table is
// its code, so the order must stay.
constexpr std::array kControlNames = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                      "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                      "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
constexpr uint8_t kDelete = 127;
constexpr const char* kDeleteName = "DEL";
constexpr size_t kLongestName = 3;

constexpr size_t kHexDigitCount = 2;
constexpr size_t kLineBreakLength = 2;
constexpr char kFirstCaretCharacter = '@';
constexpr char kLastCaretCharacter = '_';

// "SP" is a name for display only.
std::optional<uint8_t> FindControlCharacter(const OString& name)
{
    for (size_t code = 0; code < kControlNames.size(); ++code) {
        if (name.EqualsNoCase(kControlNames[code]))
            return static_cast<uint8_t>(code);
    }
    // DEL is tested apart because 127 lies beyond the table, which ends at 31.
    return name.EqualsNoCase(kDeleteName) ? std::optional(kDelete) : std::nullopt;
}

class FunctionCharacterDecoder {
public:
    FunctionCharacterDecoder(char functionCharacter, std::string_view text, unsigned codePage)
        : m_functionCharacter(functionCharacter), m_rest(text), m_codePage(codePage)
    {}

    // Callable only on a temporary, because it uses up m_rest and moves the output out.
    Bytes Decode() &&
    {
        while (!m_rest.empty()) {
            const char character = Take();
            // Line breaks are tested first, so the two drop flags still work after escapes have
            // been turned off.
            if (character == '\r' || character == '\n')
                DecodeLineBreak(character);
            else if (m_escapesEnabled && character == m_functionCharacter)
                DecodeEscape();
            else
                Write(character);
        }
        return std::move(m_output);
    }

private:
    char Take()
    {
        const char character = m_rest.front();
        m_rest.remove_prefix(1);
        return character;
    }

    // A lead byte takes its second byte along, undecoded.
    void Write(uint8_t byte)
    {
        m_output.push_back(byte);
        // In code page 932 the byte 0x81 followed by ^ is one character, so the ^ is copied here
        // and never reaches Decode.
        if (!m_rest.empty() && IsDBCSLeadByteEx(m_codePage, byte))
            m_output.push_back(Take());
    }

    void DecodeLineBreak(char character)
    {
        // The break itself is already taken from m_rest. In a final CR LF, one character remains
        // after the CR and none after the LF, so both count as trailing.
        const bool isTrailing = m_rest.size() < kLineBreakLength;
        if (!(isTrailing ? m_dropTrailingBreaks : m_dropInnerBreaks))
            Write(character);
    }

    void DecodeEscape()
    {
        if (m_rest.empty())
            return;
        const char selector = Take();
        // Comes before the switch so that a doubled function character stands for itself even if
        // it is one of the selectors, such as #.
        if (selector == m_functionCharacter)
            return Write(selector);

        switch (selector) {
        case '#': DecodeHexByte(); break;
        case '<': DecodeName(); break;
        case '0': Write(0); break;
        case '-': m_dropTrailingBreaks = true; break;
        case '&': m_dropInnerBreaks = true; break;
        case '"': m_escapesEnabled = false; break;
        default: DecodeCaretNotation(selector); break;
        }
    }

    void DecodeHexByte()
    {
        const uint8_t byte = HexPairToByte(m_rest);
        // Must precede Write, which may take a second byte from m_rest. The minimum keeps the
        // removal within the text when fewer than two characters remain.
        m_rest.remove_prefix(std::min(kHexDigitCount, m_rest.size()));
        Write(byte);
    }

    void DecodeName()
    {
        const size_t length = m_rest.find('>');
        if (length == std::string_view::npos) {
            // Without a closing > the rest of the text is dropped, which ends the loop in Decode.
            m_rest = {};
            return;
        }
        const auto code = length <= kLongestName ? FindControlCharacter(m_rest.substr(0, length)) : std::nullopt;
        if (code)
            m_rest.remove_prefix(length + 1);
        // An unknown name stays in m_rest and is decoded as ordinary text, so ^<FOO> gives <FOO>.
        Write(code.value_or('<'));
    }

    void DecodeCaretNotation(char selector)
    {
        // ^M gives 77 - 64 = 13. Lower-case letters lie outside the range, so ^m yields both
        // characters unchanged.
        if (selector >= kFirstCaretCharacter && selector <= kLastCaretCharacter)
            return Write(selector - kFirstCaretCharacter);
        m_output.push_back(m_functionCharacter);
        Write(selector);
    }

    const char m_functionCharacter;
    std::string_view m_rest;
    const unsigned m_codePage;
    bool m_escapesEnabled = true;
    bool m_dropTrailingBreaks = false;
    bool m_dropInnerBreaks = false;
    Bytes m_output;
};

}  // namespace

OString ControlCharacterName(uint8_t code)
{
    if (code < kControlNames.size())
        return kControlNames[code];
    if (code == ' ')
        return "SP";
    return code == kDelete ? kDeleteName : "";
}

Bytes DecodeFunctionCharacterText(char functionCharacter, std::string_view text, uint8_t charset)
{
    return FunctionCharacterDecoder(functionCharacter, text, CharsetToCodePage(charset)).Decode();
}
