#include "engine/storage/store.h"

#include "engine/core/log.h"

namespace engine {

const Store::Value* Store::Find(std::string_view key, std::size_t type) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return nullptr;
    if (entry->second.index() == type) return &entry->second;
    LogWarning("The saved value of {} has the wrong type; using its default", key);
    return nullptr;
}

std::int64_t Store::Clamp(std::string_view key, std::int64_t value, std::int64_t min, std::int64_t max) {
    const std::int64_t sound = std::clamp(value, min, max);
    if (sound != value) LogWarning("The saved value of {} is out of range: {} becomes {}", key, value, sound);
    return sound;
}

void Store::Put(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Store::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) changed.emplace(key);
}

} // namespace engine
