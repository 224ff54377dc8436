// Rewrites the font and the rich-edit class names of a dialog template.
//
// A template is a fixed header; the menu, the window class and the title; with DS_SETFONT the font's numbers and its
// face name; and, from the next multiple of four bytes, the controls.
#include "toolkit/dialog_template.h"

#include "foundation/ascii.h"
#include "platform/win32.h"

#include <algorithm>
#include <optional>

namespace {

struct Form {
    size_t StyleOffset;
    size_t HeaderSize;
    size_t FontNumbersSize;
};
constexpr Form kClassicForm{0, 18, 2};    // point size
constexpr Form kExtendedForm{12, 26, 6};  // point size, weight, italic, character set

constexpr uint32_t kExtendedSignature = 0xFFFF0001;
constexpr uint16_t kOrdinalMark = 0xFFFF;

size_t AlignToDword(size_t offset)
{
    return (offset + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD);
}

void SkipText(ByteReader& reader)
{
    while (reader.Read<uint16_t>() != 0) {
    }
}

void SkipTextOrOrdinal(ByteReader& reader)
{
    const auto first = reader.Read<uint16_t>();
    if (first == kOrdinalMark)
        reader.Skip(sizeof(uint16_t));
    else if (first != 0)
        SkipText(reader);
}

struct FaceLocation {
    size_t Start;
    size_t End;
};

std::optional<FaceLocation> FindFaceName(ByteSpan dialogTemplate, const Form& form)
{
    ByteReader reader(dialogTemplate);
    reader.Seek(form.StyleOffset);
    if (!(reader.Read<uint32_t>() & DS_SETFONT))
        return std::nullopt;

    reader.Seek(form.HeaderSize);
    SkipTextOrOrdinal(reader);  // menu
    SkipTextOrOrdinal(reader);  // window class
    SkipText(reader);           // title
    reader.Skip(form.FontNumbersSize);
    const size_t start = reader.Position();
    SkipText(reader);
    if (!reader.Ok())
        return std::nullopt;
    return FaceLocation{start, reader.Position()};
}

Bytes WithFaceName(ByteSpan dialogTemplate, const FaceLocation& face, std::wstring_view faceName)
{
    Bytes result = ToBytes(dialogTemplate.first(face.Start));
    AppendBytes(result, TextBytes(faceName));
    AppendRecord(result, L'\0');
    result.resize(AlignToDword(result.size()));
    AppendBytes(result, dialogTemplate.subspan(std::min(AlignToDword(face.End), dialogTemplate.size())));
    result.resize(AlignToDword(result.size()));
    return result;
}

void UseUnicodeRichEdit(Bytes& dialogTemplate)
{
    static constexpr wchar_t kAnsiClass[] = L"RichEdit20A";  // with its terminator, so that only whole names match
    static constexpr wchar_t kUnicodeClass[] = L"RichEdit20W";

    std::span rest(reinterpret_cast<wchar_t*>(dialogTemplate.data()), dialogTemplate.size() / sizeof(wchar_t));
    while (const auto match = std::ranges::search(rest, kAnsiClass, {}, FoldAsciiCase, FoldAsciiCase)) {
        std::ranges::copy(kUnicodeClass, match.begin());
        rest = {match.end(), rest.end()};
    }
}

}  // namespace

void FixDialogTemplate(Bytes& dialogTemplate, std::wstring_view faceName)
{
    const bool extended = ByteReader(dialogTemplate).Read<uint32_t>() == kExtendedSignature;
    const auto face = FindFaceName(dialogTemplate, extended ? kExtendedForm : kClassicForm);
    if (!face)
        return;

    dialogTemplate = WithFaceName(dialogTemplate, *face, faceName);
    if (extended)
        dialogTemplate[face->Start - 1] = DEFAULT_CHARSET;
    UseUnicodeRichEdit(dialogTemplate);
}
