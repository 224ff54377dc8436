// Lets a printer family replace core classes without the core knowing the family.
#pragma once

#include "foundation/string.h"

#include <any>
#include <memory>
#include <utility>

// Keys are the family code in capitals, ":" and the class name ("NOR:PrinterModel"). There is no lock: registrations
// change only while the library is loaded and unloaded.
class ClassFactory {
public:
    template <typename Base>
    using Creator = std::unique_ptr<Base> (*)();

    // Replaces an earlier creator of the same key.
    template <typename Base>
    static void Register(const OString& key, Creator<Base> creator)
    {
        Store(key, creator);
    }
    static void Unregister(const OString& key);

    // The family's object, or null when it registered no creator of `Base` for the class; the caller then makes its
    // own. The family code may be in any case.
    template <typename Base>
    [[nodiscard]] static std::unique_ptr<Base> Create(const OString& family, const OString& className)
    {
        const auto* creator = std::any_cast<Creator<Base>>(FindCreator(family, className));
        return creator && *creator ? (*creator)() : nullptr;
    }

private:
    static void Store(const OString& key, std::any creator);
    [[nodiscard]] static const std::any* FindCreator(const OString& family, const OString& className);
};

// Keeps `Derived` registered for as long as it lives; a family defines one static object for each of its classes.
template <typename Base, typename Derived>
class ClassRegistration {
public:
    explicit ClassRegistration(OString key) : m_key(std::move(key))
    {
        ClassFactory::Register<Base>(m_key, []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); });
    }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration() { ClassFactory::Unregister(m_key); }

private:
    OString m_key;
};
