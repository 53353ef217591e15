/*
 * Reads one entry's number through the store's bounded read and records its key as missing or
 * unsound; with null findings the value is still returned.
 */
#include "framework/save/saved_field.h"

namespace QF::Manager {

std::int64_t LoadEntry(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max,
                       Findings* findings) {
    using Found = engine::Store::Found;
    const auto [value, found] = engine::Saves().WholeWithin(key, fallback, min, max);
    if (findings && found == Found::Missing) findings->Missing(key);
    if (findings && found == Found::Mended) findings->Unsound(key);
    return value;
}

} // namespace QF::Manager
