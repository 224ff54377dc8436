// Finding the years in a copyright notice.
#include "core/copyright_years.h"

CopyrightYears CopyrightYears::Parse(const OString& notice)
{
    constexpr int kYearLength = 4;
    const int start = notice.FindOneOf("12");
    if (start == kNotFound)
        return {};

    const int first = notice.Mid(start, kYearLength).ToInt();
    const int end = start + kYearLength;
    return {first, notice.GetAt(end) == L'-' ? notice.Mid(end + 1, kYearLength).ToInt() : first};
}
