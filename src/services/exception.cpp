// The library's exception, and what structured exceptions become.
#include "services/exception.h"

#include "foundation/raise_error.h"

namespace {

constexpr DWORD kSystemMessageSize = 1024;

struct Translation {
    DWORD FirstCode;
    DWORD LastCode;
    int Error;
    const char* Text;  // null for the system's text of the error
};

constexpr Translation kFaultTranslations[] = {
    {EXCEPTION_DATATYPE_MISALIGNMENT, EXCEPTION_DATATYPE_MISALIGNMENT, ERROR_INVALID_ADDRESS, nullptr},
    {EXCEPTION_ACCESS_VIOLATION, EXCEPTION_IN_PAGE_ERROR, ERROR_INVALID_ADDRESS, nullptr},
    {EXCEPTION_ILLEGAL_INSTRUCTION, EXCEPTION_ILLEGAL_INSTRUCTION, ERROR_INTERNAL_ERROR, "Illegal instruction."},
    {EXCEPTION_FLT_DENORMAL_OPERAND, EXCEPTION_FLT_UNDERFLOW, ERROR_INTERNAL_ERROR, "Floating point error."},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, EXCEPTION_INT_DIVIDE_BY_ZERO, ERROR_INTERNAL_ERROR, "Division by zero."},
    {EXCEPTION_INT_OVERFLOW, EXCEPTION_INT_OVERFLOW, ERROR_ARITHMETIC_OVERFLOW, nullptr},
    {EXCEPTION_STACK_OVERFLOW, EXCEPTION_STACK_OVERFLOW, ERROR_STACK_OVERFLOW, nullptr},
};

std::string SystemMessageOf(int code)
{
    char text[kSystemMessageSize];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        code > 0 ? code : ERROR_INTERNAL_ERROR, 0, text, sizeof text, nullptr);
    return {text, length};
}

// Anyone may raise an exception with any argument, so only the address of our own record is believed.
const OErrorLocation* LocationOf(const StructuredException& cause)
{
    const OErrorLocation* location = &GetErrorLocation();
    const EXCEPTION_RECORD& record = cause.Record;
    const bool isLocated =
        record.NumberParameters > 0 && record.ExceptionInformation[0] == reinterpret_cast<ULONG_PTR>(location);
    return isLocated ? location : nullptr;
}

}  // namespace

OException::OException(int code, const char* text) : m_code(code), m_message(text ? text : SystemMessageOf(code)) {}

OException::OException(int code, const char* text, const StructuredException& cause) : OException(code, text)
{
    m_cause = std::make_shared<const StructuredException>(cause);
    if (const OErrorLocation* location = LocationOf(cause)) {
        m_function = location->Function;
        m_file = location->File;
        m_line = location->Line;
        if (*location->Message)
            m_message = location->Message;
    }
}

OException TranslateStructuredException(const StructuredException& cause)
{
    const DWORD code = cause.Record.ExceptionCode;
    if (LocationOf(cause))
        return {code == ERROR_INTERNAL_ERROR ? OException::kLocatedError : static_cast<int>(code), nullptr, cause};
    for (const Translation& translation : kFaultTranslations) {
        if (code >= translation.FirstCode && code <= translation.LastCode)
            return {translation.Error, translation.Text, cause};
    }
    return {ERROR_UNIDENTIFIED_ERROR, nullptr, cause};
}
