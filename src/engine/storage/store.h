#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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
    // text. Where the value says nothing, or says what T cannot hold (a number that is not finite, -1 for an unsigned
    // count, 2 for a flag), the fallback stands. Either way the value is mended (NoteMended): a read may schedule a
    // write, which is why these reads are not const.
    template <typename T>
    T Load(std::string_view key, T fallback = {}) {
        const Value* value = Raw(key);
        if (!value) return fallback;
        const std::optional<Stored<T>> said = As<Stored<T>>(*value);
        const std::optional<T> held = said ? Held<T>(*said) : std::nullopt;
        if (held && std::holds_alternative<Stored<T>>(*value)) return *held;
        const T sound = held.value_or(fallback);
        NoteUnsound(key, *value, static_cast<Stored<T>>(sound));
        return sound;
    }

    // The value as a whole number by the rule above, where a value outside the range is mended too: the nearest one
    // inside stands.
    template <typename T>
    T LoadWithin(std::string_view key, T fallback, std::type_identity_t<T> min,
                 std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
        static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()), "the range is one of whole numbers");
        return static_cast<T>(WholeWithin(key, fallback, min, max).value);
    }

    // How a read found its key.
    enum class Found { Missing, Sound, Mended };
    struct Verdict {
        std::int64_t value;
        Found found;
    };

    // The read of LoadWithin, with what it found, for a reader that keeps account of a save's damage.
    Verdict WholeWithin(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max);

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

    // What a value says as a whole number, a number or a text, by the rule of Load. A number that is not finite says
    // nothing.
    template <typename S>
    static std::optional<S> As(const Value& value);

    // The number as T, or nothing where T cannot hold it; a flag holds 0 and 1.
    template <typename T, typename S>
    static std::optional<T> Held(const S& said) {
        if constexpr (std::is_same_v<T, bool>) {
            if (said != 0 && said != 1) return std::nullopt;
        } else if constexpr (std::is_enum_v<T>) {
            if (!std::in_range<std::underlying_type_t<T>>(said)) return std::nullopt;
        } else if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(said)) return std::nullopt;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (std::abs(said) > std::numeric_limits<T>::max()) return std::nullopt;
        }
        return static_cast<T>(said);
    }

    // Mends a value found that does not stand as it is, with the sound one that stands for it.
    void NoteUnsound(std::string_view key, const Value& found, Value sound);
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
