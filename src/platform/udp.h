#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Sends one datagram to "host" or "host:port" and returns the first answer, or nothing when the name is unknown, the
// port is closed or the time runs out. Blocks for the name look-up and the wait; any thread may call it.
std::optional<std::vector<std::uint8_t>> AskUdp(std::string_view address, std::uint16_t defaultPort,
                                                std::span<const std::uint8_t> request,
                                                std::chrono::milliseconds timeout);

} // namespace platform
