// A dialog template of a language library, shown without the code that normally fills it.
#pragma once

#include "foundation/geometry.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <filesystem>
#include <string>
#include <vector>

struct TemplateControl {
    HWND Window;
    int Id;
    DWORD Style;
    DWORD Alternative;   // 0 for a control that is always there
    ORect Place;         // in dialog units
    std::wstring Class;  // in upper case
    std::wstring Text;
};

[[nodiscard]] std::vector<std::wstring> ListTemplates(const std::filesystem::path& library);

class ShownTemplate {
public:
    // Throws when the template is missing, is not a DIALOGEX, or has a control that cannot be created.
    ShownTemplate(const std::filesystem::path& library, const std::wstring& key);

    [[nodiscard]] HWND Window() const { return m_dialog; }
    // In dialog units.
    [[nodiscard]] const ORect& Area() const { return m_area; }
    [[nodiscard]] const std::vector<TemplateControl>& Controls() const { return m_controls; }

    // Shows the controls of one alternative with those that are always there, even if the template hides them.
    void ShowAlternative(DWORD alternative) const;

private:
    UniqueWindow m_frame;
    HWND m_dialog = nullptr;
    ORect m_area;
    std::vector<TemplateControl> m_controls;
};
