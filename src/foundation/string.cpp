// OString: construction, assignment, code pages and read access.
#include "foundation/string.h"

#include "foundation/code_pages.h"
#include "foundation/string_body.h"
#include "foundation/text_conversion.h"
#include "platform/win32.h"

#include <utility>

namespace {

// Reads no further than the first nul, even when `count` is larger than the source.
template <typename Char>
std::basic_string<Char> CopyUpToNul(const Char* text, size_t count)
{
    if (!text)
        return {};
    size_t length = 0;
    while (length < count && text[length] != 0)
        ++length;
    return {text, length};
}

bool IsSingleByteCodePage(unsigned codePage)
{
    return codePage != kUtf8CodePage && !IsDbcsCodePage(codePage == kAnsiCodePage ? GetACP() : codePage);
}

}  // namespace

OString::OString(const char* text)
{
    *this = text;
}

OString::OString(const wchar_t* text)
{
    *this = text;
}

OString::OString(std::string_view text, unsigned codePage)
{
    SetCodePage(codePage);
    Assign(text.data(), text.size());
}

OString::OString(std::wstring_view text)
{
    Assign(text.data(), text.size());
}

OString::OString(char character)
{
    Assign(&character, 1);
}

OString::OString(wchar_t character)
{
    Assign(&character, 1);
}

OString& OString::Assign(const char* text, size_t count)
{
    std::string copy = CopyUpToNul(text, count);  // first, since the source may be our own text
    MakeUniqueForOverwrite().KeepOnly<char>() = std::move(copy);
    return *this;
}

OString& OString::Assign(const wchar_t* text, size_t count)
{
    std::wstring copy = CopyUpToNul(text, count);
    MakeUniqueForOverwrite().KeepOnly<wchar_t>() = std::move(copy);
    return *this;
}

unsigned OString::GetCodePage() const
{
    return m_body ? m_body->GetCodePage() : kAnsiCodePage;
}

void OString::SetCodePage(unsigned codePage)
{
    if (codePage != GetCodePage())
        MakeUnique().SetCodePage(codePage);
}

bool OString::HasNarrowText() const
{
    return m_body && m_body->HasText<char>();
}

bool OString::HasWideText() const
{
    return m_body && m_body->HasText<wchar_t>();
}

bool OString::IsNarrowFormLossy() const
{
    return IsHeldInWideForm() && NarrowToWide(NarrowView(), GetCodePage()) != WideView();
}

bool OString::NeedsWideForm(const OString& a, const OString& b)
{
    return a.GetCodePage() != b.GetCodePage() || a.WorksInWideForm() || b.HasWideText();
}

std::string_view OString::NarrowView() const
{
    return m_body ? m_body->Read<char>() : "";
}

std::wstring_view OString::WideView() const
{
    return m_body ? m_body->Read<wchar_t>() : L"";
}

wchar_t OString::GetAt(int index) const
{
    const std::wstring_view text = WideView();
    return index >= 0 && std::cmp_less(index, text.size()) ? text[index] : L'\0';
}

int OString::GetLength() const
{
    return static_cast<int>(WorksInWideForm() ? WideView().size() : NarrowView().size());
}

bool OString::IsEmpty() const
{
    return !m_body || m_body->IsEmpty();
}

char* OString::GetNarrowBuffer(size_t count)
{
    return MakeUniqueForOverwrite().LendBuffer<char>(count);
}

wchar_t* OString::GetWideBuffer(size_t count)
{
    return MakeUniqueForOverwrite().LendBuffer<wchar_t>(count);
}

bool OString::WorksInWideForm() const
{
    return HasWideText() || !IsSingleByteCodePage(GetCodePage());
}

bool OString::IsHeldInWideForm() const
{
    return HasWideText() && m_body->IsWrittenAs<wchar_t>();
}

OStringBody& OString::MakeUnique()
{
    if (m_body.use_count() > 1)
        m_body = std::make_shared<OStringBody>(*m_body);
    return MakeUniqueForOverwrite();
}

OStringBody& OString::MakeUniqueForOverwrite()
{
    if (m_body.use_count() != 1)
        m_body = std::make_shared<OStringBody>(GetCodePage());
    return *m_body;
}

OString StringFromUtf8(std::string_view utf8)
{
    OString text(utf8, kUtf8CodePage);
    text.SetAnsiCodePage();
    return text;
}

OString StringToUtf8(OString text)
{
    text.SetUtf8CodePage();
    return text;
}
