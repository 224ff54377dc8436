// Walks the stack between a fault and its guard, and reads GCC's exception tables on the way.
#include "platform/throw_point.h"

// The compiler's own personality routine, which reads the tables.
extern "C" EXCEPTION_ROUTINE __gxx_personality_seh0;  // NOLINT(bugprone-reserved-identifier)

namespace {

// The stack that throwing and the destructors get after an overflow.
constexpr uint64_t kRoomToUnwind = 64 * 1024;

// The table that GCC gives a function with destructors or handlers. It lists the code from which exceptions may come.
class CallSiteTable {
public:
    explicit CallSiteTable(const void* table) : m_next(static_cast<const uint8_t*>(table)) {}

    [[nodiscard]] bool Covers(uint64_t codeOffset) &&
    {
        SkipOptionalNumber();  // the base of the landing pads
        SkipOptionalNumber();  // the offset of the caught types
        ++m_next;              // the encoding of the rows, always LEB128
        const uint64_t size = ReadNumber();
        for (const uint8_t* end = m_next + size; m_next < end;) {
            const uint64_t start = ReadNumber();
            const uint64_t length = ReadNumber();
            if (codeOffset >= start && codeOffset < start + length)
                return true;
            ReadNumber();  // the landing pad
            ReadNumber();  // the action
        }
        return false;
    }

private:
    // Unsigned LEB128: seven bits a byte, the lowest first.
    uint64_t ReadNumber()
    {
        constexpr int kBitsPerByte = 7;
        constexpr uint8_t kMoreFollows = 1 << kBitsPerByte;
        uint64_t number = 0;
        for (int shift = 0;; shift += kBitsPerByte) {
            const uint8_t byte = *m_next++;
            number |= static_cast<uint64_t>(byte & ~kMoreFollows) << shift;
            if (!(byte & kMoreFollows))
                return number;
        }
    }

    void SkipOptionalNumber()
    {
        constexpr uint8_t kOmitted = 0xFF;
        if (*m_next++ != kOmitted)
            ReadNumber();
    }

    const uint8_t* m_next;
};

// What an exception would meet in one frame.
enum class Passage { Nothing, CleanUp, Termination };

// Moves the context to the caller, and tells about an exception from `instruction` in the frame that it left.
Passage LeaveFrame(CONTEXT& context, uint64_t instruction)
{
    DWORD64 imageBase = 0;
    RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
    if (!function) {
        // A leaf function, or a call through a bad pointer: the return address is on top of the stack.
        context.Rip = *reinterpret_cast<const uint64_t*>(context.Rsp);
        context.Rsp += sizeof(uint64_t);
        return Passage::Nothing;
    }

    void* table = nullptr;
    DWORD64 frame = 0;
    const auto handler =
        RtlVirtualUnwind(UNW_FLAG_UHANDLER, imageBase, context.Rip, function, &context, &table, &frame, nullptr);
    if (!handler)
        return Passage::Nothing;
    const bool isExpected = handler != __gxx_personality_seh0 ||
                            CallSiteTable(table).Covers(instruction - imageBase - function->BeginAddress);
    return isExpected ? Passage::CleanUp : Passage::Termination;
}

uint64_t EndOfStack(const CONTEXT& context)
{
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(reinterpret_cast<const void*>(context.Rsp), &stack, sizeof stack);
    return reinterpret_cast<uint64_t>(stack.AllocationBase);
}

}  // namespace

void MoveToThrowPoint(CONTEXT& context, const EXCEPTION_RECORD& record, uint64_t guardFrame)
{
    const uint64_t lowestStack =
        record.ExceptionCode == EXCEPTION_STACK_OVERFLOW ? EndOfStack(context) + kRoomToUnwind : 0;
    CONTEXT walk = context;

    // An unwinder looks one byte before a return address, and must land inside the faulting instruction. That would
    // mislead it in a prologue, but a frame that has nothing to clean up yet is simply left.
    ++context.Rip;
    if (LeaveFrame(walk, walk.Rip) != Passage::CleanUp)
        context = walk;

    while (walk.Rsp < guardFrame) {
        const bool lacksRoom = context.Rsp < lowestStack;
        if (LeaveFrame(walk, walk.Rip - 1) == Passage::Termination || lacksRoom)
            context = walk;
    }
}
