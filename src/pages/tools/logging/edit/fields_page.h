// The last page of a log's edit sheet: which fields a record has, in which order and under which captions.
#pragma once

#include "foundation/array.h"
#include "foundation/string_array.h"
#include "pages/tools/logging/edit/field_row.h"
#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/drag_drop_list_view.h"
#include "toolkit/menu.h"

// The log gets the new fields only when the sheet is applied. Its file, which has the old ones, is deleted then.
class ppLoggingEdit_Fields : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    [[nodiscard]] bool Validate() override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;

private:
    void FillList();
    void InsertListRow(int index);
    void TakeRowsFromList();
    void EnableButtons();
    void ShowMenu();

    [[nodiscard]] bool CanAdd() const;
    [[nodiscard]] bool CanRemove() const;
    void AddField();
    void RenameField();
    void RemoveField();
    void MoveFieldTo(int target);

    [[nodiscard]] OStringArray GetKeys() const;
    [[nodiscard]] OStringArray GetCaptions() const;
    // Empty when the log has no file, or none that this computer can reach.
    [[nodiscard]] OString FindLogFile() const;
    void StoreFields();

    UDragDropListView m_list;
    UMenu m_menu;
    OTypedArray<FieldRow> m_rows;  // as listed
    OTypedArray<FieldRow> m_savedRows;
    OString m_fileToDelete;  // the one that the user has agreed to lose
};
