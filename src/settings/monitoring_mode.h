// When the port monitor asks the printer for its status.
#pragma once

#include <cstdint>

// The numbers are stored in the registry.
enum class MonitoringMode : uint16_t { Off = 0, OnDemand = 1, Continuous = 2, DuringPrintJobs = 3 };
