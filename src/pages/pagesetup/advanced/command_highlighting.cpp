// Finds control sequences and colours them.
#include "pages/pagesetup/advanced/command_highlighting.h"

#include "toolkit/edit.h"

#include <algorithm>

namespace {

constexpr COLORREF kSequenceColor = RGB(224, 0, 0);
constexpr size_t kHexSequenceLength = 3;  // "#1B"

// How much of the rest of the line belongs to the function character before it.
size_t MeasureSequence(std::wstring_view line)
{
    if (line.empty())
        return 0;
    switch (line.front()) {
    case L'<': return std::min(line.find(L'>'), line.size() - 1) + 1;
    case L'#': return std::min(line.size(), kHexSequenceLength);
    case L'?': return line.size();
    default: return 1;
    }
}

CHARFORMATW ProtectedText(COLORREF color)
{
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR | CFM_PROTECTED;
    format.dwEffects = CFE_PROTECTED;
    format.crTextColor = color;
    return format;
}

}  // namespace

std::vector<CHARRANGE> FindControlSequences(std::wstring_view text, wchar_t functionCharacter)
{
    std::vector<CHARRANGE> sequences;
    for (size_t start = text.find(functionCharacter); start != text.npos;) {
        const std::wstring_view rest = text.substr(start + 1);
        const size_t end = start + 1 + MeasureSequence(rest.substr(0, rest.find(L'\n')));
        sequences.push_back({static_cast<LONG>(start), static_cast<LONG>(end)});
        start = text.find(functionCharacter, end);
    }
    return sequences;
}

void HighlightUserCommand(UEdit& editor, char functionCharacter)
{
    OString text = editor.GetText();
    text.Replace("\r\n", "\n");  // the editor counts a line break as one character

    editor.SetEventMask(ENM_NONE);
    editor.Send(WM_SETREDRAW, FALSE);
    const CHARRANGE selection = editor.ExGetSel();

    editor.SetCharFormat(ProtectedText(UColor::kBlack), SCF_ALL);
    for (const CHARRANGE& sequence : FindControlSequences(text.WideView(), functionCharacter)) {
        editor.ExSetSel(sequence);
        editor.SetCharFormat(ProtectedText(kSequenceColor), SCF_SELECTION);
    }

    editor.ExSetSel(selection);
    editor.Send(WM_SETREDRAW, TRUE);
    editor.Invalidate();
    editor.SetEventMask(kCommandEditorEvents);
}
