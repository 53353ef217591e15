#pragma once

#include <string>

namespace platform {

// 32 random hexadecimal digits.
std::string RandomIdentifier();

// A random identifier that is made on first use and kept in the data folder. It tells nothing about the machine.
std::string DeviceIdentifier();

// For bug reports: "Linux 6.1.0" and "x86_64".
std::string OperatingSystem();
std::string DeviceModel();

} // namespace platform
