// What an application learns about a printer through DeviceCapabilities.
#pragma once

#include <string>

// A few lines of UTF-8 text.
[[nodiscard]] std::string DescribeCapabilities(const std::wstring& printer);
