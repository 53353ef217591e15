#include "engine/core/ref.h"

#include <cstdlib>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Outlives every World, so a static Ref from an earlier run of the app reads as null.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

std::uint32_t* detail::generations = nullptr;

void detail::FailOnNullRef() {
    LogError("A handle was used after its target had gone");
    std::abort();
}

Entity::Entity() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slot = slots.generations.size();
        slots.generations.push_back(0);
        detail::generations = slots.generations.data();
    } else {
        slot = slots.free.back();
        slots.free.pop_back();
    }
}

Entity::~Entity() {
    ++TheSlots().generations[slot];
    TheSlots().free.push_back(slot);
}

} // namespace engine
