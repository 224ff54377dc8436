// The renderer's list of the RFID tag types that it can encode.
#pragma once

#include <string>

constexpr int kRfidTagTypesEscape = 12005;

// The reply to that escape. It lists every type; the driver leaves out those that a model lacks.
[[nodiscard]] std::string RfidTagTypeList();
