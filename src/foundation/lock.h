// The lock that guards every structure shared between the threads of our host.
#pragma once

#include "platform/win32.h"

class OSynchronizer {
public:
    OSynchronizer() = default;
    OSynchronizer(const OSynchronizer&) = delete;
    OSynchronizer& operator=(const OSynchronizer&) = delete;
    virtual ~OSynchronizer() = default;

    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

// Re-entrant: the thread that holds it may take it again, and must release it as often.
class OCriticalSection final : public OSynchronizer {
public:
    OCriticalSection() { InitializeCriticalSection(&m_section); }
    ~OCriticalSection() override { DeleteCriticalSection(&m_section); }

    void Lock() override { EnterCriticalSection(&m_section); }
    void Unlock() override { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

// Holds a lock until the end of the scope. With `alreadyLocked` it neither takes nor releases anything.
class OScopedLock {
public:
    [[nodiscard]] explicit OScopedLock(OSynchronizer& synchronizer, bool alreadyLocked = false)
        : m_synchronizer(synchronizer), m_held(!alreadyLocked)
    {
        if (m_held)
            m_synchronizer.Lock();
    }
    OScopedLock(const OScopedLock&) = delete;
    OScopedLock& operator=(const OScopedLock&) = delete;
    ~OScopedLock()
    {
        if (m_held)
            m_synchronizer.Unlock();
    }

private:
    OSynchronizer& m_synchronizer;
    bool m_held;
};
