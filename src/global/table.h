#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <type_traits>

namespace QF::Global {

// A position in a table, written as a number or as a member of one of the shared enumerations.
struct Index {
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Index(T position) : value(static_cast<int>(position)) {}
    constexpr operator int() const { return value; }

    int value;
};

// A fixed array that enumerations index without a cast: MAX_LEVEL[GAMETYPE::Rondabel].
template <typename T, std::size_t N>
struct Table : std::array<T, N> {
    static constexpr bool Has(Index index) { return index.value >= 0 && index.value < static_cast<int>(N); }

    constexpr T& operator[](Index index) {
        assert(Has(index));
        return this->data()[index.value];
    }

    constexpr const T& operator[](Index index) const {
        assert(Has(index));
        return this->data()[index.value];
    }
};

} // namespace QF::Global
