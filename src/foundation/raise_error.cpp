// Fills the error-location record and raises the structured exception.
#include "foundation/raise_error.h"

#include "platform/win32.h"

#include <cstdlib>
#include <string_view>

namespace {

void CopyTerminated(char (&field)[OErrorLocation::kTextSize], std::string_view text)
{
    field[text.copy(field, sizeof field - 1)] = '\0';
}

}  // namespace

OErrorLocation& GetErrorLocation()
{
    thread_local OErrorLocation location{};
    return location;
}

void RaiseLocatedError(uint32_t errorCode, int line, const char* function, const char* file)
{
    OErrorLocation& location = GetErrorLocation();
    location.Line = line;
    CopyTerminated(location.Function, function);
    CopyTerminated(location.File, file);
    CopyTerminated(location.Message, "");

    const auto argument = reinterpret_cast<ULONG_PTR>(&location);
    RaiseException(errorCode, EXCEPTION_NONCONTINUABLE, 1, &argument);
    std::abort();  // not reached: the exception cannot be continued
}
