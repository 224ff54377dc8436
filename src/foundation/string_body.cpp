// The conversion between the two forms of a shared text.
#include "foundation/string_body.h"

#include "foundation/text_conversion.h"
#include "platform/handles.h"

OStringBody::OStringBody(const OStringBody& other) : m_codePage(other.m_codePage), m_writtenWide(other.m_writtenWide)
{
    // A body is copied in order to be changed, which would drop the other form anyway.
    if (m_writtenWide)
        Form<wchar_t>() = other.Written<wchar_t>();
    else
        Form<char>() = other.Written<char>();
}

void OStringBody::SetCodePage(unsigned codePage)
{
    std::ignore = Edit<wchar_t>();
    m_codePage = codePage;
}

void OStringBody::EnsureOtherForm() const
{
    if (m_hasOtherForm)
        return;

    AcquireSRWLockExclusive(&m_conversionLock);
    const ScopeExit unlock([this] { ReleaseSRWLockExclusive(&m_conversionLock); });
    if (m_hasOtherForm)
        return;

    if (m_writtenWide)
        Form<char>() = WideToNarrow(Written<wchar_t>(), m_codePage);
    else
        Form<wchar_t>() = NarrowToWide(Written<char>(), m_codePage);
    m_hasOtherForm = true;
}
