// The library's exception, for failures that cannot be handled where they happen.
#pragma once

#include "platform/fault_guard.h"

#include <exception>
#include <memory>
#include <string>

class OException : public std::exception {
public:
    static constexpr int kLocatedError = -1;  // the code of an internal error raised with the error-location record
    static constexpr int kNoLine = -1;

    // The code is a Win32 error. Without a text the message is the system's for the code, or for ERROR_INTERNAL_ERROR
    // when the code is not positive.
    explicit OException(int code, const char* text = nullptr);
    // As above, for a structured exception. One raised with the error-location record supplies the function, the file
    // and the line, and the message too when the record has one.
    OException(int code, const char* text, const StructuredException& cause);

    [[nodiscard]] int GetCode() const { return m_code; }
    // The texts are ANSI, and empty when unknown. A system message keeps its trailing line break.
    [[nodiscard]] const std::string& GetMessage() const { return m_message; }
    [[nodiscard]] const std::string& GetFunction() const { return m_function; }
    [[nodiscard]] const std::string& GetFile() const { return m_file; }
    [[nodiscard]] int GetLine() const { return m_line; }
    // Null for an exception that the code threw itself.
    [[nodiscard]] const StructuredException* GetCause() const { return m_cause.get(); }

    [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

private:
    int m_code;
    std::string m_message;
    std::string m_function;
    std::string m_file;
    int m_line = kNoLine;
    std::shared_ptr<const StructuredException> m_cause;
};

// The Win32 error and the text that stand for a structured exception.
[[nodiscard]] OException TranslateStructuredException(const StructuredException& cause);

// Runs the body; a structured exception leaves it as an OException.
template <typename Body>
void RunTranslatingFaults(Body&& body)
{
    try {
        GuardFaults(body);
    } catch (const StructuredException& cause) {
        throw TranslateStructuredException(cause);
    }
}
