// The lock that every thread and process of the driver takes around a load or a save of one stored list, or of a
// printer's settings, so that two saves never interleave and a load never sees half of a save.
#pragma once

#include "foundation/string.h"
#include "platform/handles.h"

class ORegistry;

// A named mutex, one for each key that a list or a printer's settings are stored in, named after the key's full path
// in the registry's letter case. Every user may wait on it and none may change its access list, but every user may
// take it and keep it: so every wait is bounded. A holder that ended without giving it back counts as gone, and the
// loads then find what its save left.
class StoredLock {
public:
    static constexpr unsigned long kWaitMilliseconds = 5000;

    // Takes the lock of the key that the path names ("LOCAL:Fonts/Optional", a printer's "DATA:Settings"), waiting at
    // most kWaitMilliseconds. A save that is not Held() must fail without writing; a load goes on without it.
    StoredLock(const ORegistry& registry, const OString& keyPath);
    StoredLock(const StoredLock&) = delete;
    StoredLock& operator=(const StoredLock&) = delete;
    ~StoredLock();

    [[nodiscard]] bool Held() const { return m_held; }

    // The name of the lock of a key given by its full path ("HKEY_LOCAL_MACHINE\…"); empty for an empty path.
    [[nodiscard]] static OString NameOf(const OString& displayPath);

private:
    UniqueHandle m_mutex;
    bool m_held = false;
};
