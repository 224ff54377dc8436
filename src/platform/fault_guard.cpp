// GCC has no __try, so the guard is a small assembly function whose unwind data names an exception handler.
#include "platform/fault_guard.h"

#include "platform/throw_point.h"

#include <cstdint>

extern "C" void ResumeByThrowing();

namespace {

// The codes that carry GCC's own exceptions have "GCC" in their three low bytes.
constexpr DWORD kGccMagic = ('G' << 16) | ('C' << 8) | 'C';
constexpr DWORD kGccMagicMask = 0x00FFFFFF;

bool IsCppException(const EXCEPTION_RECORD& record)
{
    return (record.ExceptionCode & kGccMagicMask) == kGccMagic;
}

// Makes the thread go on in a call of ResumeByThrowing(exception) whose return address is the context's Rip.
void InjectThrow(CONTEXT& context, StructuredException* exception)
{
    context.Rsp -= sizeof(uint64_t);
    *reinterpret_cast<uint64_t*>(context.Rsp) = context.Rip;
    context.Rcx = reinterpret_cast<uint64_t>(exception);
    context.Rip = reinterpret_cast<uint64_t>(&ResumeByThrowing);
}

}  // namespace

extern "C" [[noreturn]] void ThrowStructuredException(StructuredException* pending)
{
    const StructuredException exception = *pending;
    HeapFree(GetProcessHeap(), 0, pending);
    throw exception;
}

extern "C" EXCEPTION_DISPOSITION FaultGuardHandler(EXCEPTION_RECORD* record, void* guardFrame, CONTEXT* context, void*)
{
    if ((record->ExceptionFlags & EXCEPTION_UNWIND) || IsCppException(*record))
        return ExceptionContinueSearch;
    if (record->ExceptionFlags & EXCEPTION_NONCONTINUABLE)
        throw StructuredException{*record, *context};

    // Throwing from here would skip the faulting function's destructors. The copy goes on the heap because resuming
    // gives up this part of the stack.
    auto* pending = static_cast<StructuredException*>(HeapAlloc(GetProcessHeap(), 0, sizeof(StructuredException)));
    if (!pending)
        return ExceptionContinueSearch;
    pending->Record = *record;
    pending->Context = *context;

    MoveToThrowPoint(*context, *record, reinterpret_cast<uint64_t>(guardFrame));
    InjectThrow(*context, pending);
    return ExceptionContinueExecution;
}

asm(R"(
    .text
    .globl CallWithFaultGuard
    .def CallWithFaultGuard; .scl 2; .type 32; .endef
    .seh_proc CallWithFaultGuard
CallWithFaultGuard:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler FaultGuardHandler, @except
    movq %rcx, %rax
    movq %rdx, %rcx
    call *%rax
    nop
    addq $40, %rsp
    ret
    .seh_endproc

    # A fault can leave the stack at any alignment, so this frame aligns it and adds the home space.
    .globl ResumeByThrowing
    .def ResumeByThrowing; .scl 2; .type 32; .endef
    .seh_proc ResumeByThrowing
ResumeByThrowing:
    pushq %rbp
    .seh_pushreg %rbp
    movq %rsp, %rbp
    .seh_setframe %rbp, 0
    .seh_endprologue
    andq $-16, %rsp
    subq $32, %rsp
    call ThrowStructuredException
    ud2
    .seh_endproc
)");
