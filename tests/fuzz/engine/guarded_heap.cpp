// Protecting pages for every block would be far too slow, so the guarded slots are made once and used in turn.
#include "fuzz/engine/guarded_heap.h"

#include "fuzz/engine/failure_watch.h"
#include "platform/win32.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>
#include <string>
#include <utility>

namespace {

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
constinit std::atomic<int64_t> g_peakGrowth = 0;
constinit std::atomic<int64_t> g_growthLimit = 0;  // 0 while no guard lives, and once the limit was passed

// Counts on every thread, since the monitor and the listeners run the driver's code on threads of their own.
void Grow(size_t size)
{
    const int64_t growth = g_growth += static_cast<int64_t>(size);
    for (int64_t peak = g_peakGrowth; growth > peak && !g_peakGrowth.compare_exchange_weak(peak, growth);) {
    }
    const int64_t limit = g_growthLimit;
    if (limit == 0 || growth <= limit || g_growthLimit.exchange(0) == 0)
        return;
    // The reason is written without the heap, which this thread must not enter again.
    g_guardedThread = 0;
    char reason[128];
    std::snprintf(reason, sizeof reason, "the heap grew by %lld bytes, over the kind's limit of %lld",
                  static_cast<long long>(growth), static_cast<long long>(limit));
    FailCase(reason);
}

void* TakeGuardedBlock(size_t size)
{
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
    // Before the block is taken, so that a huge one fails the case instead of filling the machine's memory.
    Grow(size);
    void* block = GetCurrentThreadId() == g_guardedThread ? TakeGuardedBlock(size) : nullptr;
    if (!block && !(block = std::malloc(size))) {
        g_growth -= static_cast<int64_t>(size);
        throw std::bad_alloc();
    }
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

HeapGuard::HeapGuard(size_t mostGrowth)
{
    for (SlotPool& pool : g_pools)
        pool.Prepare();
    g_growth = 0;
    g_peakGrowth = 0;
    g_growthLimit = static_cast<int64_t>(mostGrowth);
    g_guardedThread = GetCurrentThreadId();
}

HeapGuard::~HeapGuard()
{
    g_guardedThread = 0;
    g_growthLimit = 0;
}

size_t HeapGuard::PeakGrowth() const
{
    return static_cast<size_t>(g_peakGrowth.load());
}

GuardedBytes::GuardedBytes(std::string_view bytes) : m_block(Padded(bytes.size())), m_size(bytes.size())
{
    std::ranges::copy(bytes, Data());
}
