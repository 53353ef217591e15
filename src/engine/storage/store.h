#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Typed values by key: flags, whole numbers, enumerations, floats and texts. A write shows at once and reaches the
// disk together with all other writes of its frame.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    bool KeyExists(std::string_view key) const { return values.contains(key); }

    // The fallback stands in for a missing key and, with a warning, for a value of another type.
    template <typename T>
    T Load(std::string_view key, T fallback = {}) const {
        const Value* value = Find(key, Value(Stored<T>{}).index());
        if (!value) return fallback;
        if constexpr (std::is_same_v<T, int>) {
            using Limits = std::numeric_limits<int>;
            return static_cast<int>(
                std::clamp<std::int64_t>(std::get<Stored<T>>(*value), Limits::min(), Limits::max()));
        } else {
            return static_cast<T>(std::get<Stored<T>>(*value));
        }
    }

    // A value outside the range is logged and replaced by the nearest one inside.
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

    void DeleteKey(std::string_view key);

private:
    friend class SaveFile;

    template <typename T>
    using Stored = std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, std::int64_t,
                                      std::conditional_t<std::is_floating_point_v<T>, double, std::string>>;

    const Value* Find(std::string_view key, std::size_t type) const;
    static std::int64_t Clamp(std::string_view key, std::int64_t value, std::int64_t min, std::int64_t max);
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed; // Since the last commit.
};

// The two stores of the open save file.
Store& Saves();
Store& Preferences();

// Runs the action once all that has been saved so far is safely on disk. It is dropped if the app ends before that.
void AfterCommit(std::function<void()> action);

} // namespace engine
