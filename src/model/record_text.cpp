// Texts in the fixed-size fields of the model's records.
#include "model/record_text.h"

#include "platform/win32.h"

#include <algorithm>

namespace {

bool EndsInsideSurrogatePair(const OString& text)
{
    return IS_HIGH_SURROGATE(text.GetAt(text.GetLength() - 1));
}

}  // namespace

void CopyRecordText(std::span<char> field, const OString& text)
{
    const size_t room = field.size() - 1;
    OString fitting = text.Left(static_cast<int>(room));
    while (fitting.NarrowView().size() > room || EndsInsideSurrogatePair(fitting))
        fitting.Truncate(fitting.GetLength() - 1);

    std::ranges::fill(field, '\0');
    std::ranges::copy(fitting.NarrowView(), field.begin());
}

void CopyPrinterFontName(std::span<char> field, const OString& fontsPrefix, OString name)
{
    name.Insert(0, fontsPrefix + " ");  // inserted, so that the name's code page is the one stored
    CopyRecordText(field, name);
}
