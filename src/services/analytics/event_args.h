#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane::Analytics {

using EventValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

// An event's parameters by name, in the order they are sent.
using EventArgs = std::vector<std::pair<std::string, EventValue>>;

} // namespace Orvane::Analytics
