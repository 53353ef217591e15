/*
 * Collects the reset functions that Static registers and runs them in order of registration.
 */
#include "engine/core/statics.h"

#include <vector>

namespace engine {
namespace {

// Made on first use, since statics in different source files register in no fixed order.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

} // namespace

void detail::OnResetStatics(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    for (const auto& reset : Resets()) reset();
}

} // namespace engine
