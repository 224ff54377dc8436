// The fields that a user may add to a log.
#pragma once

#include "logging/log_definition.h"

#include <span>

struct OfferedField {
    const char* Key;
    const char* Description;  // the same in every language
};

// In the order of offer; none for an unknown type.
[[nodiscard]] std::span<const OfferedField> GetOfferedFields(LogKind type);
// A log of events can hold one field more than is offered: it starts with the client's name.
[[nodiscard]] int GetFieldLimit(LogKind type);
