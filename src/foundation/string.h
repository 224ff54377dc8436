// OString, the one text type of the library.
#pragma once

#include "foundation/byte_reader.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

constexpr unsigned kAnsiCodePage = 0;
// UTF-8 as our stored documents and peers use it: a character above U+FFFF is written as two three-byte sequences.
constexpr unsigned kUtf8CodePage = 1208;

// What every search gives when there is no match.
constexpr int kNotFound = -1;

class OStringBody;

// Text in two forms: narrow (bytes in the string's code page) and wide (UTF-16). The form that an operation needs is
// made from the other on demand and kept. Copies share one body until one of them changes, so pass and return strings
// freely; copies may be read on different threads.
//
// A string "works in wide form" when it holds wide text or its code page is UTF-8 or double-byte. Lengths and indices
// then count UTF-16 units, otherwise bytes. Indices out of range are clamped, a null pointer is the empty text, and
// text always ends at its first nul: keep binary data in `Bytes`.
class OString {
public:
    OString() = default;
    OString(const char* text);
    OString(const wchar_t* text);
    OString(std::string_view text, unsigned codePage = kAnsiCodePage);
    OString(std::wstring_view text);
    OString(const std::string& text) : OString(std::string_view(text)) {}
    OString(const std::wstring& text) : OString(std::wstring_view(text)) {}
    explicit OString(char character);
    explicit OString(wchar_t character);
    // The decimal text of a number.
    explicit OString(int number);
    template <std::integral Number>
    requires(sizeof(Number) >= sizeof(int)) explicit OString(Number number) : OString(std::to_string(number)) {}

    // Assigning raw text keeps the string's code page; assigning a string takes over that string's.
    template <typename Char>  // a template, so that `text = {}` is not ambiguous
    OString& operator=(const Char* text)
    {
        return Assign(text, text ? std::char_traits<Char>::length(text) : 0);
    }
    // Takes at most `count` characters; the source need not be terminated.
    OString& Assign(const char* text, size_t count);
    OString& Assign(const wchar_t* text, size_t count);

    // Code pages and forms

    [[nodiscard]] unsigned GetCodePage() const;
    // Keeps the text; its narrow form is made anew in the given code page.
    void SetCodePage(unsigned codePage);
    void SetAnsiCodePage() { SetCodePage(kAnsiCodePage); }
    void SetUtf8CodePage() { SetCodePage(kUtf8CodePage); }
    [[nodiscard]] bool HasNarrowText() const;
    [[nodiscard]] bool HasWideText() const;
    // True when the code page cannot show every character, so that the narrow form only approximates the text.
    [[nodiscard]] bool IsNarrowFormLossy() const;
    // True when an operation on both strings must use UTF-16: either works in wide form, or their code pages differ.
    [[nodiscard]] static bool NeedsWideForm(const OString& a, const OString& b);

    // Reading. Pointers and views are never null, are nul-terminated and last until the string changes or goes.

    [[nodiscard]] const char* NarrowStr() const { return NarrowView().data(); }
    [[nodiscard]] const wchar_t* WideStr() const { return WideView().data(); }
    [[nodiscard]] std::string_view NarrowView() const;
    [[nodiscard]] std::wstring_view WideView() const;
    // The UTF-16 unit at an index; 0 outside the text.
    [[nodiscard]] wchar_t GetAt(int index) const;
    [[nodiscard]] int GetLength() const;
    [[nodiscard]] bool IsEmpty() const;

    // Drop the text and give zeroed room for `count` characters and a nul, for a system function to fill. Finish
    // writing before the string is used again.
    [[nodiscard]] char* GetNarrowBuffer(size_t count);
    [[nodiscard]] wchar_t* GetWideBuffer(size_t count);

    // Appending

    // An empty string takes over the code page of what is appended to it.
    OString& operator+=(const OString& other);
    // The byte is taken as it is, so UTF-8 and double-byte text can be built byte by byte. A nul appends nothing.
    OString& operator+=(char character);
    OString& operator+=(wchar_t character);
    // Append the decimal text.
    OString& operator+=(int number) { return *this += OString(number); }
    template <std::integral Number>
    requires(sizeof(Number) >= sizeof(int)) OString& operator+=(Number number) { return *this += OString(number); }
    OString& AppendTab() { return *this += "\t"; }
    OString& AppendNewLine() { return *this += "\r\n"; }

    [[nodiscard]] friend OString operator+(OString left, const OString& right) { return std::move(left += right); }
    [[nodiscard]] friend OString operator+(OString left, char right) { return std::move(left += right); }
    [[nodiscard]] friend OString operator+(OString left, wchar_t right) { return std::move(left += right); }

    // Comparing

    // -1, 0 or 1. Narrow texts compare as signed bytes, wide texts as unsigned units.
    [[nodiscard]] int Compare(const OString& other) const;
    // The same with a to z taken as A to Z; no other character is folded.
    [[nodiscard]] int CompareNoCase(const OString& other) const;
    [[nodiscard]] bool EqualsNoCase(const OString& other) const { return CompareNoCase(other) == 0; }
    [[nodiscard]] friend bool operator==(const OString& a, const OString& b) { return a.Compare(b) == 0; }
    // Always by UTF-16 units, so that standard containers and algorithms get an order that no form can upset.
    [[nodiscard]] friend std::strong_ordering operator<=>(const OString& a, const OString& b)
    {
        return a.WideView() <=> b.WideView();
    }

    // Searching. All searches respect case and give an index or kNotFound, also for a start at or beyond the end.

    [[nodiscard]] int Find(char character, int start = 0) const;
    [[nodiscard]] int Find(wchar_t character, int start = 0) const;
    // The bytes are matched as they are in narrow form, and read as ANSI text in wide form.
    [[nodiscard]] int Find(const char* text, int start = 0) const;
    [[nodiscard]] int Find(const OString& text, int start = 0) const;
    // Searching for the nul gives the length.
    [[nodiscard]] int ReverseFind(char character) const;
    [[nodiscard]] int FindOneOf(const OString& set) const;
    [[nodiscard]] int ReverseFindOneOf(const OString& set) const;
    [[nodiscard]] bool Contains(const OString& text) const { return Find(text) != kNotFound; }
    [[nodiscard]] bool StartsWith(const OString& prefix) const;
    [[nodiscard]] bool EndsWith(const OString& suffix) const;
    // Whether the whole text fits a pattern in which "?" is any one unit and "*" any run of units.
    [[nodiscard]] bool MatchesWildcard(const OString& pattern) const;

    // Editing

    // Both return the new length.
    int Insert(int index, const OString& text);
    int Delete(int index, int count = 1);
    // Deletes from the index to the end.
    void Truncate(int index);
    // Deletes all characters and keeps the code page.
    OString& Empty();
    // Both return the number of occurrences changed. Inserted text is not searched again.
    int Replace(const OString& oldText, const OString& newText);
    int Remove(char character) { return Replace(OString(character), {}); }

    // Case follows the user's locale.
    OString& MakeUpper();
    OString& MakeLower();

    OString& TrimLeft(const OString& set);
    OString& TrimRight(const OString& set);
    OString& TrimLeft(char character) { return TrimLeft(OString(character)); }
    OString& TrimRight(char character) { return TrimRight(OString(character)); }
    // Removes blanks, tabs, CR and LF at both ends.
    OString& Trim();
    [[nodiscard]] OString Trimmed() const { return OString(*this).Trim(); }

    // Substrings, in this string's code page. A negative start or count is 0.

    [[nodiscard]] OString Mid(int start, int count) const;
    [[nodiscard]] OString Mid(int start) const { return Mid(start, GetLength()); }
    [[nodiscard]] OString Left(int count) const { return Mid(0, count); }
    [[nodiscard]] OString Right(int count) const;

    // Numbers

    // The leading decimal number, limited to 32 bits; 0 when there is none.
    [[nodiscard]] int ToInt() const;
    // At least `width` digits; the sign stands before the zeros and does not count ("-005").
    OString& SetNumber(int value, int width);
    [[nodiscard]] static OString FromNumber(int value, int width) { return OString().SetNumber(value, width); }
    OString& ZeroPadLeft(int width);

    enum class ByteOrder { FirstToLast, LastToFirst };
    // Two upper-case hexadecimal digits for each byte.
    OString& SetHex(ByteSpan bytes, ByteOrder order = ByteOrder::FirstToLast);
    [[nodiscard]] static OString FromHex(ByteSpan bytes, ByteOrder order = ByteOrder::FirstToLast);
    // Eight digits, most significant first.
    [[nodiscard]] static OString FromHex32(uint32_t value) { return FromHex(AsBytes(value), ByteOrder::LastToFirst); }

    // Numbers copies of a name: "Label 9" becomes "Label 10", and "Copy" becomes "Copy 2" or "Copy2".
    OString& IncrementNumberSuffix(bool separateWithBlank);

    // Replace the text by what the system's wvsprintf makes (no floating point) and return its length.
    template <typename... Arguments>
    requires(std::is_scalar_v<Arguments>&&...) int FormatA(const char* format, Arguments... arguments)
    {
        return PrintNarrow(format, arguments...);
    }
    template <typename... Arguments>
    requires(std::is_scalar_v<Arguments>&&...) int FormatW(const wchar_t* format, Arguments... arguments)
    {
        return PrintWide(format, arguments...);
    }

    // Writes the narrow form.
    template <typename Traits>
    friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, const OString& text)
    {
        return stream << text.NarrowView();
    }

private:
    [[nodiscard]] bool WorksInWideForm() const;
    // True when the text was last written as UTF-16, so that a narrow form is at best a copy of it.
    [[nodiscard]] bool IsHeldInWideForm() const;
    // Gives this string a body that no other string shares.
    OStringBody& MakeUnique();
    // The same for a caller that is about to replace the whole text: only the code page is carried over.
    OStringBody& MakeUniqueForOverwrite();
    OString& MapCase(unsigned long mapping);
    int PrintNarrow(const char* format, ...);
    int PrintWide(const wchar_t* format, ...);

    std::shared_ptr<OStringBody> m_body;  // null is the empty text in the ANSI code page
};

// The text of UTF-8 bytes, as a string in the ANSI code page that holds it in wide form.
[[nodiscard]] OString StringFromUtf8(std::string_view utf8);
// A copy whose narrow form is UTF-8.
[[nodiscard]] OString StringToUtf8(OString text);
