// A reply that the monitor's mailbox holds, whatever its size, and what the driver allocates as it reads it.
#pragma once

#include "common/import_redirection.h"
#include "common/registry_key.h"
#include "common/text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// While it lives, each mailbox exchange of this process finds what was planted: the reply in its slot and the size
// announced for it, true or not, in as many bytes as `needed` says. Largest() is the largest block that the thread
// which made it has allocated since the last announcement.
class PlantedMailboxReply {
public:
    static RegistryKey Mailbox() { return RegistryKey::Machine() / L"XPML"; }

    PlantedMailboxReply() = default;
    PlantedMailboxReply(const PlantedMailboxReply&) = delete;
    PlantedMailboxReply& operator=(const PlantedMailboxReply&) = delete;

    void Plant(std::string stored, int32_t announced, DWORD needed = sizeof(int32_t))
    {
        m_stored = std::move(stored);
        m_announced = announced;
        m_needed = needed;
    }

    [[nodiscard]] size_t Largest() const { return m_largest; }

private:
    const DWORD m_thread = GetCurrentThreadId();
    std::string m_stored;
    int32_t m_announced = 0;
    DWORD m_needed = sizeof(int32_t);
    size_t m_largest = 0;

    const std::shared_ptr<void> m_trigger =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetPrinterDataA,
                        [this](auto, HANDLE, LPSTR name, DWORD*, BYTE* data, DWORD size, DWORD* needed) -> DWORD {
                            Mailbox().SetBinary(FromUtf8(SplitAt(name, ",").back()), m_stored);
                            BytesOf(m_announced).copy(reinterpret_cast<char*>(data), size);
                            *needed = m_needed;
                            m_largest = 0;
                            return ERROR_SUCCESS;
                        });
    const std::shared_ptr<void> m_watch =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), malloc, [this](auto original, size_t size) {
            if (GetCurrentThreadId() == m_thread)
                m_largest = std::max(m_largest, size);
            return original(size);
        });
};
