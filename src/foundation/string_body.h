// The text that OString values share. Only the implementation of OString includes this file.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

#include <atomic>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

// Holds the text in the form that was written last, and a copy in the other form once somebody asked for that. `Char`
// is char for the narrow form and wchar_t for the wide one. The const operations may run on several threads at once;
// the others need a body that is not shared.
class OStringBody {
public:
    explicit OStringBody(unsigned codePage) : m_codePage(codePage) {}
    OStringBody(const OStringBody& other);
    OStringBody& operator=(const OStringBody&) = delete;

    [[nodiscard]] unsigned GetCodePage() const { return m_codePage; }
    void SetCodePage(unsigned codePage);

    [[nodiscard]] bool IsEmpty() const { return !HasText<char>() && !HasText<wchar_t>(); }

    template <typename Char>
    [[nodiscard]] bool IsWrittenAs() const
    {
        return m_writtenWide == std::is_same_v<Char, wchar_t>;
    }

    // Whether the form holds text already, without making it.
    template <typename Char>
    [[nodiscard]] bool HasText() const
    {
        return (IsWrittenAs<Char>() || m_hasOtherForm) && *Form<Char>().c_str() != 0;
    }

    template <typename Char>
    [[nodiscard]] std::basic_string_view<Char> Read() const
    {
        if (IsWrittenAs<Char>())
            return Written<Char>();
        EnsureOtherForm();
        return Form<Char>();
    }

    // The text, to be changed in this form. It must not be given a nul.
    template <typename Char>
    [[nodiscard]] std::basic_string<Char>& Edit()
    {
        Form<Char>().resize(Read<Char>().size());
        return KeepOnly<Char>();
    }

    // Makes this form the written one and drops the other; the caller replaces its text.
    template <typename Char>
    [[nodiscard]] std::basic_string<Char>& KeepOnly()
    {
        Form<std::conditional_t<std::is_same_v<Char, char>, wchar_t, char>>().clear();
        m_writtenWide = std::is_same_v<Char, wchar_t>;
        m_hasOtherForm = false;
        m_filledByCaller = false;
        return Form<Char>();
    }

    // Zeroed room for a caller to write into; the text then ends at the first nul.
    template <typename Char>
    [[nodiscard]] Char* LendBuffer(size_t count)
    {
        Char* buffer = KeepOnly<Char>().assign(count, 0).data();
        m_filledByCaller = true;
        return buffer;
    }

private:
    template <typename Char>
    [[nodiscard]] std::basic_string<Char>& Form() const
    {
        return std::get<std::basic_string<Char>>(m_forms);
    }

    template <typename Char>
    [[nodiscard]] std::basic_string_view<Char> Written() const
    {
        if (m_filledByCaller)
            return Form<Char>().c_str();
        return Form<Char>();
    }

    void EnsureOtherForm() const;

    unsigned m_codePage;
    bool m_writtenWide = false;
    bool m_filledByCaller = false;
    mutable std::tuple<std::string, std::wstring> m_forms;
    mutable std::atomic<bool> m_hasOtherForm = false;  // set only once that form is complete
    mutable SRWLOCK m_conversionLock = SRWLOCK_INIT;
};
