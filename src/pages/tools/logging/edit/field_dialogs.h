// The dialogs of the fields page: one picks a field to add, the other changes a field's caption.
#pragma once

#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/edit.h"
#include "toolkit/list_view.h"

namespace ObjectName {
// For ppLoggingEdit_FieldNew, beside the log.
inline constexpr const char* kFieldListEntry = "FieldListEntry";    // a FieldRow that receives the choice
inline constexpr const char* kActiveFields = "ActiveFields";        // an OStringArray of the captions in use
inline constexpr const char* kActiveFieldData = "ActiveFieldData";  // an OStringArray of the keys in use
// For ppLoggingEdit_FieldRename.
inline constexpr const char* kFieldName = "FieldName";  // an OString: the caption, in and out
}  // namespace ObjectName

// Ends with IDOK only when a field was chosen.
class ppLoggingEdit_FieldNew : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    [[nodiscard]] bool Validate() override;
    void Apply() override;

private:
    void ChooseSelectedRow();
    // Empty when no field is left to offer.
    [[nodiscard]] OString GetChosenKey() const { return m_offers.GetItemText(m_chosenRow, 0); }
    [[nodiscard]] OString GetCaption() const;
    void ReturnChoice();

    UEdit m_caption;
    UListView m_offers;
    int m_chosenRow = 0;  // stays when the list loses its selection
};

class ppLoggingEdit_FieldRename : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    void Apply() override;

private:
    OString* m_fieldName = nullptr;
    UEdit m_caption;
};
