#pragma once

#include <string>
#include <type_traits>

#include "engine/storage/store.h"
#include "global/table.h"

namespace QF::Manager {

// What a missing key stands for, and the sound range of a value that is there.
struct SavedRange {
    std::int64_t fallback = 0;
    std::int64_t min = 0;
    std::int64_t max = 1'000'000'000; // Far from overflow, whatever play adds.
};

// A variable or a table of any depth, tied to its save key. An entry's key is the field's key followed by the
// entry's indices, joined by "_": "bOpenedFurniture4_1_9".
template <typename T>
class SavedField {
public:
    SavedField(const char* key, T& value, SavedRange range = {}) : key(key), value(value), range(range) {}

    void Load() const {
        Visit(key, value, [this]<typename Entry>(const std::string& entryKey, Entry& entry) {
            const std::int64_t max = std::is_same_v<Entry, bool> ? 1 : range.max;
            entry = static_cast<Entry>(engine::Saves().LoadWithin(entryKey, range.fallback, range.min, max));
        });
    }

    void Reset() const {
        Visit(key, value,
              [this]<typename Entry>(const std::string&, Entry& entry) { entry = static_cast<Entry>(range.fallback); });
    }

    // Saves the entries below the given leading indices; with none, all of them.
    void Save(auto... indices) const {
        const auto save = [](const std::string& entryKey, auto entry) { engine::Saves().Save(entryKey, entry); };
        Visit(key, value, save, indices...);
    }

private:
    template <typename Part>
    static constexpr bool isTable = std::is_class_v<Part>;

    template <typename Part>
    static void Visit(const std::string& partKey, Part& part, const auto& visit) {
        if constexpr (isTable<Part>) {
            for (int index = 0; part.Has(index); ++index) Visit(partKey, part, visit, index);
        } else {
            visit(partKey, part);
        }
    }

    template <typename Part>
    static void Visit(const std::string& partKey, Part& part, const auto& visit, int index, auto... deeper) {
        const char* joint = isTable<typename Part::value_type> ? "_" : "";
        Visit(partKey + std::to_string(index) + joint, part[index], visit, deeper...);
    }

    const char* key;
    T& value;
    SavedRange range;
};

} // namespace QF::Manager
