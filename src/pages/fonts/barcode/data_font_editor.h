// What the bar-code and RFID font editors share: the name, the code page, the adjustment and the option flag.
#pragma once

#include "core/page/prtpage.h"
#include "fonts/datafonts/data_font.h"
#include "foundation/string.h"

// An editor works on a copy of the font that its opener published as ObjectName::kDataFont. OK writes the copy back.
class DataFontEditor : public prtpage {
protected:
    DataFontEditor(int nameFieldId, unsigned defaultNameId) : m_nameFieldId(nameFieldId), m_defaultNameId(defaultNameId)
    {}

    // An override calls this one last.
    void UpdateControls(bool all) override;
    // An override passes on the commands of the controls that are not its own.
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    // Deletes another font of the same name, if the user agrees, and then calls WriteBack.
    [[nodiscard]] bool Validate() override;

    [[nodiscard]] virtual DataFont& GetWorkingCopy() = 0;
    [[nodiscard]] virtual const DataFont& GetEditedFont() const = 0;
    virtual void WriteBack() = 0;

private:
    void FillSharedControls();
    CommandResult OnNameCommand(int code);
    void ChooseCodePage();
    [[nodiscard]] OString GetNameOrDefault();
    [[nodiscard]] const DataFont* FindOtherFont(const OString& name) const;

    const int m_nameFieldId;
    const unsigned m_defaultNameId;
    bool m_nameLeft = false;
};
