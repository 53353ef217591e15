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

    // A value of another type is read by one rule, whoever reads it: a number of the other kind is that number, a
    // fraction rounded to the nearest whole one where a whole one is asked for; a text that holds only a number
    // (spaces around it aside, and no fraction where a whole one is asked for) is that number; a number is never a
    // text. Where the value says nothing, the fallback stands. Either way the value is mended (NoteMended): a read may
    // schedule a write, which is why these reads are not const.
    template <typename T>
    T Load(std::string_view key, T fallback = {}) {
        const Value* value = Raw(key);
        if (!value) return fallback;
        if (const auto* stored = std::get_if<Stored<T>>(value)) return Narrow<T>(*stored);
        const Stored<T> sound = As<Stored<T>>(*value).value_or(static_cast<Stored<T>>(fallback));
        NoteOtherType(key, sound);
        return Narrow<T>(sound);
    }

    // The value as a whole number by the rule above, where a value outside the range is mended too: the nearest one
    // inside stands.
    template <typename T>
    T LoadWithin(std::string_view key, T fallback, std::type_identity_t<T> min,
                 std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
        return static_cast<T>(WholeWithin(key, fallback, min, max));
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
    void NoteMended(std::string_view key, std::string_view fault, std::optional<Value> sound = std::nullopt);
    bool Mended() const { return mended; }
    // Whether something was saved that is not written yet.
    bool HasChanges() const { return !changed.empty(); }

private:
    friend class FoundSave;
    friend class SaveWriter;

    template <typename T>
    using Stored = std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, std::int64_t,
                                      std::conditional_t<std::is_floating_point_v<T>, double, std::string>>;

    // What a value of another type says as a whole number, a number or a text, by the rule of Load.
    template <typename S>
    static std::optional<S> As(const Value& value);

    // An int takes the nearest value that it can hold.
    template <typename T, typename S>
    static T Narrow(const S& stored) {
        if constexpr (std::is_same_v<T, int>) {
            using Limits = std::numeric_limits<int>;
            return static_cast<int>(std::clamp<std::int64_t>(stored, Limits::min(), Limits::max()));
        } else {
            return static_cast<T>(stored);
        }
    }

    std::int64_t WholeWithin(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max);
    void NoteOtherType(std::string_view key, Value sound);
    // Saves the sound values of the mended keys that nothing has saved since.
    void ApplyRepairs();
    void Put(std::string_view key, Value value);
    // As the file holds it: nothing is to be written.
    void Restore(std::string key, Value value) {
        values.insert_or_assign(values.end(), std::move(key), std::move(value));
    }

    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed; // Since the last commit.
    bool mended = false;
    std::map<std::string, Value, std::less<>> repairs;
};

template <>
std::optional<std::int64_t> Store::As(const Value& value);
template <>
std::optional<double> Store::As(const Value& value);
template <>
std::optional<std::string> Store::As(const Value& value);

// The two stores of the open save file.
Store& Saves();
Store& Preferences();

// Runs the action once all that has been saved so far is safely on disk. It is dropped if the app ends before that.
void AfterCommit(std::function<void()> action);

} // namespace engine
