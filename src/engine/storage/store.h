#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Typed values by key: flags, whole numbers, enumerations, floats and texts. A write shows at once and reaches the
// disk together with all other writes of its frame. A key, once saved, is never deleted: the save relies on that to
// tell its own journal from another file's.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    bool KeyExists(std::string_view key) const { return values.contains(key); }

    // The fallback stands in for a missing key and for a value of another type, which counts as mended.
    template <typename T>
    T Load(std::string_view key, T fallback = {}) const {
        const Value* value = Raw(key);
        if (!value) return fallback;
        if (value->index() != Value(Stored<T>{}).index()) {
            NoteMended(key, "has the wrong type; its default stands", Value(static_cast<Stored<T>>(fallback)));
            return fallback;
        }
        if constexpr (std::is_same_v<T, int>) {
            using Limits = std::numeric_limits<int>;
            return static_cast<int>(
                std::clamp<std::int64_t>(std::get<Stored<T>>(*value), Limits::min(), Limits::max()));
        } else {
            return static_cast<T>(std::get<Stored<T>>(*value));
        }
    }

    // A value outside the range is mended: the nearest one inside stands.
    template <typename T>
    T LoadWithin(std::string_view key, T fallback, std::type_identity_t<T> min,
                 std::type_identity_t<T> max = std::numeric_limits<T>::max()) const {
        using Wide = std::int64_t;
        return static_cast<T>(
            Clamp(key, Load(key, static_cast<Wide>(fallback)), static_cast<Wide>(min), static_cast<Wide>(max)));
    }

    template <typename T>
    void Save(std::string_view key, const T& value) {
        Put(key, static_cast<Stored<T>>(value));
    }

    // The stored value of any type, or nothing.
    const Value* Raw(std::string_view key) const;

    // A value was found that had to be replaced: the save keeps the file as it found it before it is written again,
    // and tells the player once. Logs the key and the fault as a warning. The sound value, if given, is saved at the
    // next commit unless the key has been saved since.
    void NoteMended(std::string_view key, std::string_view fault, std::optional<Value> sound = std::nullopt) const;
    bool Mended() const { return mended; }

private:
    friend class SaveFile;

    template <typename T>
    using Stored = std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, std::int64_t,
                                      std::conditional_t<std::is_floating_point_v<T>, double, std::string>>;

    // Saves the sound values of the mended keys that nothing has saved since.
    void ApplyRepairs();
    std::int64_t Clamp(std::string_view key, std::int64_t value, std::int64_t min, std::int64_t max) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed; // Since the last commit.
    mutable bool mended = false;
    mutable std::map<std::string, Value, std::less<>> repairs;
};

// The two stores of the open save file.
Store& Saves();
Store& Preferences();

// Runs the action once all that has been saved so far is safely on disk. It is dropped if the app ends before that.
void AfterCommit(std::function<void()> action);

} // namespace engine
