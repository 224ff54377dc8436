// The kinds of input that reach the driver from outside.
#pragma once

#include "fuzz/engine/failure_watch.h"
#include "fuzz/engine/fuzz_case.h"

#include <vector>

inline constexpr size_t kMegabyte = 1024 * 1024;

// The limits are many times what the kind's cases needed in long runs on a busy machine, and low enough for a length
// that a reader believes without reason, such as a packed text's, or a sort that grows with the square, to stand out.
struct FuzzKind {
    const char* Name;
    std::vector<FuzzCase> (*MakeSamples)();
    // Gives the input to the driver and uses the result as its callers do. True when the driver took the input.
    bool (*Run)(const FuzzCase&);
    int ShortPassCases;
    int CasesForEachSlowOne;  // see FuzzCase::ClickSeed; 0 when all are quick
    // What one case may take, quick or slow.
    CaseLimits Limits;
    // Cases that once failed, each for a fault that is mended now, and inputs at a limit that damage never reaches.
    // Every run takes them first, so that the faults stay mended; null for a kind without any.
    std::vector<FuzzCase> (*MakeFoundCases)() = nullptr;
};

// ---- file_kinds.cpp
extern const FuzzKind kDocumentKind;
extern const FuzzKind kPresetFileKind;
extern const FuzzKind kStockFileKind;
extern const FuzzKind kBarCodeFileKind;
extern const FuzzKind kCharacterSetFileKind;
extern const FuzzKind kBitmapKind;

// ---- stored_kinds.cpp
extern const FuzzKind kDevModeKind;
extern const FuzzKind kArchiveKind;
extern const FuzzKind kPropertyTextKind;
extern const FuzzKind kRegistryKind;

// ---- reply_kinds.cpp
extern const FuzzKind kHttpKind;
extern const FuzzKind kXpmlKind;
extern const FuzzKind kPrinterAnswerKind;
extern const FuzzKind kEscapeKind;

// ---- link_kinds.cpp
extern const FuzzKind kLinkKind;

// ---- reply_cap_kinds.cpp
extern const FuzzKind kReplyCapKind;

// ---- network_number_kinds.cpp
extern const FuzzKind kNetworkNumberKind;
