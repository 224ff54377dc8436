// Lets the user choose a character-set file, and reads or writes it.
#pragma once

#include "foundation/string.h"
#include "pages/fonts/charsets/character_set_file.h"
#include "toolkit/file_dialog.h"

#include <optional>

class prtpage;

// Each choice starts in the folder of the one before. A title is a file's name without folder and extension.
class CharacterSetPicker {
public:
    struct OpenedFile {
        OString Title;
        CharacterSetFile Content;
    };

    explicit CharacterSetPicker(const prtpage& page) : m_page(page) {}

    // Nothing when the user cancels or the file holds no character set.
    [[nodiscard]] std::optional<OpenedFile> Open();
    // Gives the title. Nothing when the user cancels or the file cannot be written, which the user is then told.
    [[nodiscard]] std::optional<OString> Save(const CharacterSetFile& content);

private:
    struct Choice {
        OString Path;
        OString Title;
    };

    [[nodiscard]] std::optional<Choice> Choose(UFileDialog::Mode mode);

    const prtpage& m_page;
    OString m_folder;
};
