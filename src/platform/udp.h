#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace platform {

// Reads a datagram that came back, and keeps what it needs of it when it is the answer to the one sent: true then.
// False for a stray, or for one repeated from an earlier exchange.
using AnswerReader = std::function<bool(std::span<const std::uint8_t> datagram)>;

// Sends one datagram to "host" or "host:port" and hands each that comes back to the reader, until it takes one as the
// answer or the time runs out. Gives up at once when the name is unknown or the port is closed. Blocks for the name
// look-up and the wait; any thread may call it.
void AskUdp(std::string_view address, std::uint16_t defaultPort, std::span<const std::uint8_t> request,
            const AnswerReader& readAnswer, std::chrono::milliseconds timeout);

} // namespace platform
