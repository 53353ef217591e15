#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Tells an answer to the datagram sent from a stray one, or from one repeated from an earlier exchange.
using AnswerCheck = std::function<bool(std::span<const std::uint8_t> answer)>;

// Sends one datagram to "host" or "host:port" and returns the first answer that passes the check, or nothing when the
// name is unknown, the port is closed or the time runs out. Blocks for the name look-up and the wait; any thread may
// call it.
std::optional<std::vector<std::uint8_t>> AskUdp(std::string_view address, std::uint16_t defaultPort,
                                                std::span<const std::uint8_t> request, const AnswerCheck& isAnswer,
                                                std::chrono::milliseconds timeout);

} // namespace platform
