#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/date_time.h"

namespace QF::Manager {

using SntpPacket = std::array<std::uint8_t, 48>;

// A client's question, whose transmit time is the device's clock with random low bits, so that the answer to it, which
// carries that time back, cannot be guessed.
SntpPacket NewSntpQuestion();

// The time in a server's answer to the question. Nothing for one that a client discards: short, not a server's, of
// another version, not synchronised, of a stratum outside 1 to 15, without a time, or carrying back another question's
// transmit time.
std::optional<engine::DateTime> ReadSntpAnswer(std::span<const std::uint8_t> answer, const SntpPacket& question);

// Asks "host" or "host:port". Blocks for the name look-up and at most a second more.
std::optional<engine::DateTime> AskNetworkTime(std::string_view server);

} // namespace QF::Manager
