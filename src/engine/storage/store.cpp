#include "engine/storage/store.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

const Store::Value* Store::Raw(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void Store::NoteMended(std::string_view key, std::string_view fault, std::optional<Value> sound) const {
    LogWarning("The saved value of {} {}", key, fault);
    mended = true;
    if (sound) repairs.insert_or_assign(std::string(key), std::move(*sound));
}

void Store::ApplyRepairs() {
    for (auto& [key, sound] : std::exchange(repairs, {})) {
        if (!changed.contains(key)) Put(key, std::move(sound));
    }
}

std::int64_t Store::Clamp(std::string_view key, std::int64_t value, std::int64_t min, std::int64_t max) const {
    const std::int64_t sound = std::clamp(value, min, max);
    if (sound != value) NoteMended(key, fmt::format("is out of range: {} becomes {}", value, sound), Value(sound));
    return sound;
}

void Store::Put(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

} // namespace engine
