// The print methods that a bar code, an RFID tag type or a font group can be barred from.
#pragma once

#include "model/word_table.h"

#include <cstdint>

namespace RestrictedMethod {
constexpr uint32_t kRtc = 1u << 27;
constexpr uint32_t kTemplateFile = 1u << 28;
constexpr uint32_t kStaticPage = 1u << 29;
constexpr uint32_t kVariableData = 1u << 30;
constexpr uint32_t kSerialization = 1u << 31;
}  // namespace RestrictedMethod

// The words of a "RestrictedMethods" list.
inline constexpr WordBits kRestrictedMethodWords[] = {
    {"Serialization", RestrictedMethod::kSerialization},
    {"VariableData", RestrictedMethod::kVariableData},
    {"StaticPage", RestrictedMethod::kStaticPage},
    {"TemplateFile", RestrictedMethod::kTemplateFile},
    {"RTC", RestrictedMethod::kRtc},
};
