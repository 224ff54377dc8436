// Resolves a string number on first use.
#include "toolkit/locale_string.h"

#include "toolkit/dialog.h"

const OString& ULocaleString::Resolve(const UDialog* owner) const
{
    if (m_id != 0 && m_text.IsEmpty() && owner)
        m_text = owner->LoadString(m_id);
    return m_text;
}
