// Classifying and filtering status codes.
#include "comm/printer_status.h"

#include "foundation/contains.h"
#include "foundation/string.h"

#include <algorithm>
#include <iterator>

namespace {

// A code's upper 16 bits name its group, and bits 24 to 27 its severity.
constexpr int kGroupShift = 16;
constexpr int kSeverityShift = 24;
constexpr uint32_t kSeverityMask = 0xF;
constexpr uint32_t kErrorGroups[] = {0x0001, 0x1000};
constexpr uint32_t kWarningGroup = 0x0002;
constexpr uint32_t kErrorSeverity = 1;
constexpr uint32_t kWarningSeverity = 2;
// Warnings from before there were groups.
constexpr uint32_t kPlainWarnings[] = {10, 11};

// The shift moves group and severity down together: 0x10031 gives group 0x0001, and plain codes
// such as 3 give group 0.
constexpr uint32_t GroupOf(uint32_t code)
{
    return code >> kGroupShift;
}

constexpr uint32_t SeverityOf(uint32_t code)
{
    // The shift binds tighter than the mask, so 0x01000000 gives 0x01 and then severity 1. The
    // mask drops bits 28 to 31, which is why group 0x1000 has severity 0 and needs its place in
    // kErrorGroups.
    return code >> kSeverityShift & kSeverityMask;
}

bool IsError(uint32_t code)
{
    // The general error is 5, which has neither group nor severity, so it is compared by value.
    return code == StatusCode::kGeneralError || Contains(kErrorGroups, GroupOf(code)) ||
           SeverityOf(code) == kErrorSeverity;
}

bool IsWarning(uint32_t code)
{
    return Contains(kPlainWarnings, code) || GroupOf(code) == kWarningGroup || SeverityOf(code) == kWarningSeverity;
}

// What has run out is not also reported as low.
bool IsSuperseded(uint32_t warning, std::span<const uint32_t> reported)
{
    return (warning == StatusCode::kPaperLow && Contains(reported, StatusCode::kOutOfPaper)) ||
           (warning == StatusCode::kRibbonLow && Contains(reported, StatusCode::kOutOfRibbon));
}

}  // namespace

void StatusRecord::AddUniqueCode(uint32_t code)
{
    if (FindCode(code) == kNotFound)
        Codes.push_back(code);
}

int StatusRecord::FindCode(uint32_t code) const
{
    const auto found = std::ranges::find(Codes, code);
    return found == Codes.end() ? kNotFound : static_cast<int>(found - Codes.begin());
}

std::vector<uint32_t> FilterStatusCodes(std::span<const uint32_t> codes)
{
    std::vector<uint32_t> reported;
    // No codes give an empty list, not kReady.
    if (codes.empty())
        return reported;

    std::ranges::copy_if(codes, std::back_inserter(reported), IsError);
    if (reported.empty()) {
        // No code here is an error, so the last one that is not a warning is the latest state. For
        // {3, 4, 0x20000} that is 4, and the result becomes {4, 0x20000}. Warnings alone give
        // kReady in front of them.
        const auto lastState = std::find_if_not(codes.rbegin(), codes.rend(), IsWarning);
        reported.push_back(lastState != codes.rend() ? *lastState : StatusCode::kReady);
    }
    // The errors must already be in the list, because IsSuperseded looks for them there.
    for (const uint32_t code : codes) {
        if (IsWarning(code) && !IsSuperseded(code, reported))
            reported.push_back(code);
    }
    return reported;
}
