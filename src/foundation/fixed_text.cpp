// Copying and comparing text in fixed-size fields.
#include "foundation/fixed_text.h"

namespace {

template <typename Char>
void FillField(std::span<Char> field, const Char* text)
{
    for (Char& character : field)
        character = text && *text != 0 ? *text++ : 0;
}

template <typename Char>
void FillTerminatedField(std::span<Char> field, const Char* text)
{
    FillField(field, text);
    if (!field.empty())
        field.back() = 0;
}

}  // namespace

void SetFieldText(std::span<wchar_t> field, const OString& text)
{
    FillTerminatedField(field, text.WideStr());
}

void SetFieldText(std::span<char> field, const OString& text)
{
    FillTerminatedField(field, text.NarrowStr());
}

void CopyTextRow(std::span<TextRow> table, const char* text, size_t row)
{
    if (text && row < table.size())
        FillField<char>(table[row], text);
}

wchar_t* WideStringCopyPadded(wchar_t* target, const wchar_t* source, size_t count)
{
    FillField<wchar_t>({target, count}, source);
    return target;
}

int WideStringCompareN(const wchar_t* a, const wchar_t* b, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (a[i] != b[i] || a[i] == 0)
            return a[i] - b[i];
    }
    return 0;
}
