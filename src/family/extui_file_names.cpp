// extui: the names that the printer accepts for its files.
#include "family/extui.h"

#include "core/common_ids.h"
#include "family/extui_ids.h"

#include <string_view>

namespace {

constexpr int kShortestFileName = 1;
constexpr int kLongestExtension = 3;
constexpr std::wstring_view kNameCharacters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

constexpr char kTrueTypeExtension[] = ".TTF";
constexpr char kBitmapExtension[] = ".VF1";

// Empty for a file that is no font.
OString ExtensionOf(DownloadedFontType kind)
{
    switch (kind) {
    case DownloadedFontType::TrueType: return kTrueTypeExtension;
    case DownloadedFontType::Bitmap: return kBitmapExtension;
    default: return {};
    }
}

OString WithoutFontExtension(const OString& name)
{
    for (const OString extension : {kTrueTypeExtension, kBitmapExtension}) {
        if (name.Right(extension.GetLength()).EqualsNoCase(extension))
            return name.Left(name.GetLength() - extension.GetLength());
    }
    return name;
}

}  // namespace

bool extui::MakeFontFileName(FontFileRecord& file)
{
    // Dialogs hand back the names that were made here.
    const OString extension = ExtensionOf(file.Kind);
    OString name = extension.IsEmpty() ? file.FileName : WithoutFontExtension(file.FileName.Trimmed());
    if (!CheckNamePart(name, file))
        return false;
    file.FileName = name + extension;
    return true;
}

bool extui::CheckFileName(FontFileRecord& file)
{
    file.MessageText = {};
    file.MessageCaption = {};
    OStringArray parts = SplitString(file.FileName, ".");
    if (parts.IsEmpty() || parts.GetCount() > 2)
        return RefuseAsInvalid(file);
    if (!CheckNamePart(parts[0], file))
        return false;

    OString extension = parts.IsValidIndex(1) ? parts[1] : OString();
    if (extension.GetLength() > kLongestExtension)
        return RefuseAsInvalid(file);
    if (!CheckCharacters(extension, file))
        return false;
    file.FileName = extension.IsEmpty() ? parts[0] : parts[0] + "." + extension;
    return true;
}

bool extui::CheckNamePart(OString& name, FontFileRecord& file)
{
    name.Trim();
    if (name.GetLength() >= kShortestFileName && name.GetLength() <= kLongestFileName)
        return CheckCharacters(name, file);

    file.MessageText = LoadString(IDS_FILE_NAME_LENGTH);
    file.MessageText.Replace("%1", OString(kShortestFileName));
    file.MessageText.Replace("%2", OString(kLongestFileName));
    file.MessageCaption = LoadString(IDS_FILE_NAME_INVALID);
    return false;
}

bool extui::CheckCharacters(OString& part, FontFileRecord& file)
{
    const bool valid = part.MakeUpper().WideView().find_first_not_of(kNameCharacters) == std::wstring_view::npos;
    return valid || RefuseAsInvalid(file);
}

bool extui::RefuseAsInvalid(FontFileRecord& file)
{
    file.MessageText = LoadString(IDS_FILE_NAME_INVALID);
    file.MessageCaption = LoadString(IDS_INVALID_NAME_CAPTION);
    return false;
}
