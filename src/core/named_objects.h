// The objects that a caller hands, by name, to the pages of a secondary sheet or dialog that it opens.
#pragma once

#include "foundation/string.h"

#include <map>
#include <utility>

// The names that the core's actions publish for their sheets.
namespace ObjectName {
inline constexpr const char* kDriverSettings = "DriverSettings";  // an open DriverSettings
inline constexpr const char* kIsClient = "IsClient";              // a bool: a print server owns the printer
}  // namespace ObjectName

// Owns nothing. Publisher and page agree on the type that goes with a name:
//
//     const auto published = GetOwner().NamedObjects().Publish("Stock", stock);  // the caller, around its dialog
//     Stock* stock = GetOwner().NamedObjects().Find<Stock>("Stock");             // the dialog
class NamedObjectMap {
public:
    // Keeps an object published for its scope, then gives the name back to what it stood for before.
    class [[nodiscard]] Publication {
    public:
        Publication(void*& slot, void* object) : m_slot(slot), m_previous(std::exchange(slot, object)) {}
        Publication(const Publication&) = delete;
        Publication& operator=(const Publication&) = delete;
        ~Publication() { m_slot = m_previous; }

    private:
        void*& m_slot;
        void* m_previous;
    };

    template <typename T>
    Publication Publish(const OString& name, T& object)
    {
        return {m_objects[name], &object};
    }

    // Null when nothing is published under the name.
    template <typename T>
    [[nodiscard]] T* Find(const OString& name) const
    {
        const auto found = m_objects.find(name);
        return found == m_objects.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    std::map<OString, void*> m_objects;
};
