#pragma once

#include "engine/console/commands.h"
#include "engine/core/signal.h"
#include "engine/core/statics.h"

namespace QF::Debug {

inline auto& commands = engine::Static<engine::Commands>();

// The handler takes whole numbers and words: AddCommand("attcount", "", [](int count) { ... });
void AddCommand(std::string name, std::string description, auto handler) {
    commands.Add(std::move(name), std::move(description), std::move(handler));
}

// A command has set the value of that save key ("lCoin", "iHammer"), so whatever shows it should look again.
inline auto& valueSet = engine::Static<engine::Signal<std::string_view>>();

} // namespace QF::Debug
