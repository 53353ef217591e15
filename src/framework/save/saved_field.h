#pragma once

#include <cassert>
#include <set>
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

// The keys that a start found missing, or present but of another type or out of range.
class Findings {
public:
    void Missing(const std::string& key) { missing.insert(key); }
    // The entry now holds a value that the rest of the save proves.
    void Settled(std::string_view key) {
        if (const auto entry = missing.find(key); entry != missing.end()) missing.erase(entry);
        if (const auto entry = unsound.find(key); entry != unsound.end()) unsound.erase(entry);
    }
    void Unsound(const std::string& key) { unsound.insert(key); }
    bool IsMissing(std::string_view key) const { return missing.contains(key); }
    bool IsDamaged(std::string_view key) const { return IsMissing(key) || unsound.contains(key); }
    bool IsSound(std::string_view key) const { return !IsDamaged(key); }

private:
    std::set<std::string, std::less<>> missing, unsound;
};

// The entry's value, or the nearest sound one, read as Store::LoadWithin reads it; the findings learn whether it was
// missing or there but not sound.
std::int64_t LoadEntry(const std::string& key, std::int64_t fallback, std::int64_t min, std::int64_t max,
                       Findings* findings);

// A variable or a table of any depth, tied to its save key. An entry's key is the field's key followed by the
// entry's indices, joined by "_": "bOpenedFurniture4_1_9".
template <typename T>
class SavedField {
public:
    SavedField(const char* key, T& value, SavedRange range = {}) : key(key), value(value), range(range) {}

    void Load(Findings* findings = nullptr) const {
        Visit(key, value, [this, findings]<typename Entry>(const std::string& entryKey, Entry& entry) {
            const std::int64_t max = std::is_same_v<Entry, bool> ? 1 : range.max;
            entry = static_cast<Entry>(LoadEntry(entryKey, range.fallback, range.min, max, findings));
        });
    }

    void Reset() const {
        Visit(key, value,
              [this]<typename Entry>(const std::string&, Entry& entry) { entry = static_cast<Entry>(range.fallback); });
    }

    // Calls visit(key, entry) for the entries below the given leading indices; with none, for all of them.
    void ForEach(const auto& visit, auto... indices) const {
        Visit(
            key, value, [&](const std::string& entryKey, auto& entry) { visit(entryKey, entry); }, indices...);
    }

    // Whether a table field has an entry, or a table of them, at these leading indices.
    bool Has(int index, auto... deeper) const { return Holds(value, index, deeper...); }

    const SavedRange& Range() const { return range; }
    const char* Key() const { return key; }
    // The key of one entry, as loading and saving name it.
    std::string KeyAt(auto... indices) const {
        std::string entryKey;
        int entries = 0;
        ForEach(
            [&](const std::string& found, auto&) {
                entryKey = found;
                ++entries;
            },
            indices...);
        assert(entries == 1 && "the indices name one entry");
        return entryKey;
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
    static bool Holds(const Part& part, int index, auto... deeper) {
        if constexpr (sizeof...(deeper) == 0) {
            return part.Has(index);
        } else {
            return part.Has(index) && Holds(part[index], deeper...);
        }
    }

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
