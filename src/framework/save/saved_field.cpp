#include "framework/save/saved_field.h"

namespace QF::Manager {

std::int64_t LoadEntry(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max,
                       Findings* findings) {
    engine::Store& store = engine::Saves();
    if (findings) {
        const engine::Store::Value* value = store.Raw(key);
        const auto* whole = value ? std::get_if<std::int64_t>(value) : nullptr;
        if (!value) {
            findings->Missing(key);
        } else if (!whole || *whole < min || *whole > max) {
            findings->Unsound(key);
        }
    }
    return store.LoadWithin(key, fallback, min, max);
}

} // namespace QF::Manager
