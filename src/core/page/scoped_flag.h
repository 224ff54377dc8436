// A flag that is set for a scope, such as the one with which a page ignores the notifications of its own writing:
//
//     const ScopedFlag updating(m_updating);
//     m_count.SetInt(count);  // OnCommand returns early while m_updating is set
#pragma once

#include <utility>

// Scopes may nest: the flag gets back the value that it had.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_previous(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};
