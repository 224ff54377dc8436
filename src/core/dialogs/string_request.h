// The dialog behind prtpage::RequestString.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/string.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"

// An empty text leaves the template's in place.
struct StringRequest {
    OString Title;
    OString Prompt;
    OString Value;  // OK stores the user's text here
};

class ppStringRequest : public prtpage {
public:
    static constexpr const char* kTemplate = "*:^STRING_REQUEST";
    // The named object that the caller publishes: a StringRequest.
    static constexpr const char* kRequestName = "StringRequest";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    void Apply() override;

private:
    UText m_prompt;
    UEdit m_value;
    StringRequest* m_request = nullptr;
};
