#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/date_time.h"

namespace QF::Manager {

// The time in a server's answer. Nothing for one that is short, not a server's, of stratum 0 or without a time.
std::optional<engine::DateTime> ReadSntpAnswer(std::span<const std::uint8_t> answer);

// Asks "host" or "host:port". Blocks for the name look-up and at most a second more.
std::optional<engine::DateTime> AskNetworkTime(std::string_view server);

} // namespace QF::Manager
