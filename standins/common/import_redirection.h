// Redirects one imported function of a loaded module, so that a stand-in can answer where Wine cannot.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <memory>
#include <utility>

// Points the module's import table entry for `name` at `replacement` while this object lives. Nothing happens when the
// module does not import that name.
class ImportPatch {
public:
    ImportPatch(HMODULE module, const char* name, void* replacement);
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch();

    // What the entry held before.
    [[nodiscard]] void* Previous() const { return m_previous; }

private:
    void** m_entry;
    void* m_previous = nullptr;
};

// The typed form. `Tag` gives each use a forwarding function of its own; see REDIRECT_IMPORT.
template <typename Tag, typename Function>
class ImportRedirection;

template <typename Tag, typename Result, typename... Arguments>
class ImportRedirection<Tag, Result(Arguments...)> {
public:
    using Original = Result (*)(Arguments...);
    using Handler = std::function<Result(Original, Arguments...)>;

    ImportRedirection(HMODULE module, const char* name, Handler handler)
        : m_handler(std::move(handler)), m_patch(module, name, reinterpret_cast<void*>(&Forward))
    {
        s_active = this;
    }

private:
    static Result Forward(Arguments... arguments)
    {
        return s_active->m_handler(reinterpret_cast<Original>(s_active->m_patch.Previous()), arguments...);
    }

    static inline ImportRedirection* s_active = nullptr;
    Handler m_handler;
    ImportPatch m_patch;
};

// Gives a std::shared_ptr<void> that keeps `module`'s calls of `function` going to a handler, which gets the function
// that it replaces and then the arguments. Redirections of one function must end in the reverse order of their start.
//
//     const auto watch = REDIRECT_IMPORT(module, WinExec, [&](auto original, LPCSTR line, UINT show) { ... });
#define REDIRECT_IMPORT(module, function, ...) RedirectImport<decltype(function)>(module, #function, __VA_ARGS__)

template <typename Function, typename Handler>
[[nodiscard]] std::shared_ptr<void> RedirectImport(HMODULE module, const char* name, Handler handler)
{
    return std::make_shared<ImportRedirection<Handler, Function>>(module, name, std::move(handler));
}
