// Asks the user for one line of text.
#include "core/dialogs/string_request.h"

#include "core/dialogs/string_request_ids.h"

void ppStringRequest::Init()
{
    prtpage::Init();
    m_prompt.Attach(this, IDC_REQUEST_PROMPT);
    m_value.Attach(this, IDC_REQUEST_VALUE);
    m_request = NamedObjects().Find<StringRequest>(kRequestName);
}

void ppStringRequest::UpdateControls(bool all)
{
    if (!all)
        return;
    if (!m_request->Title.IsEmpty())
        SetWindowTextW(GetHandle(), m_request->Title.WideStr());
    if (!m_request->Prompt.IsEmpty())
        m_prompt.SetText(m_request->Prompt);
    if (!m_request->Value.IsEmpty())
        m_value.SetText(m_request->Value);
}

void ppStringRequest::Apply()
{
    prtpage::Apply();
    m_request->Value = m_value.GetText();
}
