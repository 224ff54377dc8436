// Protecting pages for every block would be far too slow, so the guarded slots are made once and used in turn.
#include "fuzz/engine/guarded_heap.h"

#include "fuzz/engine/failure_watch.h"
#include "platform/win32.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>
#include <string>
#include <utility>

namespace {

constexpr int64_t kGrowthLimit = 64 * 1024 * 1024;
constexpr size_t kPageSize = 4096;
constexpr size_t kAlignment = 8;
constexpr uint8_t kFreshByte = 0xCD;
constexpr uint8_t kFreedByte = 0xDD;

size_t Padded(size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// Slots of one size, each followed by a guard page. A freed slot is the last to be used again.
class SlotPool {
public:
    constexpr SlotPool(size_t pages, size_t count) : m_slotSize(pages * kPageSize), m_count(count) {}

    void Prepare()
    {
        if (m_memory)
            return;
        m_memory = static_cast<uint8_t*>(VirtualAlloc(nullptr, m_count * Stride(), MEM_RESERVE, PAGE_NOACCESS));
        for (size_t slot = 0; slot < m_count; ++slot) {
            VirtualAlloc(m_memory + slot * Stride(), m_slotSize, MEM_COMMIT, PAGE_READWRITE);
            m_queue[m_returned++] = slot;
        }
    }

    [[nodiscard]] bool Holds(const uint8_t* block) const
    {
        return m_memory && block >= m_memory && block < m_memory + m_count * Stride();
    }

    // Null when the size is too large or every slot is in use. For one thread only.
    [[nodiscard]] void* Take(size_t size)
    {
        if (size > m_slotSize || m_taken == m_returned)
            return nullptr;
        const size_t slot = m_queue[m_taken++ % m_count];
        m_sizes[slot] = size;
        return std::memset(EndOf(slot) - Padded(size), kFreshByte, Padded(size));
    }

    // Gives the block's size.
    size_t Return(uint8_t* block)
    {
        const size_t slot = (block - m_memory) / Stride();
        const size_t size = std::exchange(m_sizes[slot], 0);
        if (size == 0)
            FailCase("a block was freed twice");
        if (std::any_of(block + size, EndOf(slot), [](uint8_t byte) { return byte != kFreshByte; }))
            FailCase("bytes were written behind a block");
        std::memset(block, kFreedByte, size);

        AcquireSRWLockExclusive(&m_returnLock);
        m_queue[m_returned % m_count] = slot;
        ++m_returned;
        ReleaseSRWLockExclusive(&m_returnLock);
        return size;
    }

private:
    static constexpr size_t kMostSlots = 8192;

    [[nodiscard]] size_t Stride() const { return m_slotSize + kPageSize; }
    [[nodiscard]] uint8_t* EndOf(size_t slot) const { return m_memory + slot * Stride() + m_slotSize; }

    size_t m_slotSize;
    size_t m_count;
    uint8_t* m_memory = nullptr;
    size_t m_sizes[kMostSlots] = {};  // 0 for a free slot
    size_t m_queue[kMostSlots] = {};  // a ring of the free slots
    size_t m_taken = 0;
    std::atomic<size_t> m_returned = 0;
    SRWLOCK m_returnLock = SRWLOCK_INIT;
};

constinit SlotPool g_pools[] = {{1, 8192}, {16, 512}, {256, 32}};
constinit std::atomic<DWORD> g_guardedThread = 0;
constinit std::atomic<int64_t> g_growth = 0;

void* TakeGuardedBlock(size_t size)
{
    if (size > kGrowthLimit || g_growth + static_cast<int64_t>(size) > kGrowthLimit) {
        g_guardedThread = 0;
        FailCase("an allocation of " + std::to_string(size) + " bytes is over the limit");
    }
    for (SlotPool& pool : g_pools) {
        if (void* block = pool.Take(size))
            return block;
    }
    return nullptr;
}

}  // namespace

void* operator new(size_t size)
{
    size = size ? size : 1;
    void* block = GetCurrentThreadId() == g_guardedThread ? TakeGuardedBlock(size) : nullptr;
    if (!block && !(block = std::malloc(size)))
        throw std::bad_alloc();
    g_growth += size;
    return block;
}

void operator delete(void* block) noexcept
{
    if (!block)
        return;
    for (SlotPool& pool : g_pools) {
        if (pool.Holds(static_cast<uint8_t*>(block))) {
            g_growth -= pool.Return(static_cast<uint8_t*>(block));
            return;
        }
    }
    g_growth -= _msize(block);
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    operator delete(block);
}

HeapGuard::HeapGuard()
{
    for (SlotPool& pool : g_pools)
        pool.Prepare();
    g_growth = 0;
    g_guardedThread = GetCurrentThreadId();
}

HeapGuard::~HeapGuard()
{
    g_guardedThread = 0;
}

GuardedBytes::GuardedBytes(std::string_view bytes) : m_block(Padded(bytes.size())), m_size(bytes.size())
{
    std::ranges::copy(bytes, Data());
}
