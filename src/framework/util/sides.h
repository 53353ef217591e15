#pragma once

#include <array>

#include "global/table.h"

namespace QF::Util {

// The sides of a cell of the match-3 grid, whose odd columns stand half a row higher.
enum class Side { Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft };

namespace Utils {

inline constexpr std::array allSides{Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                     Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array oddSides{Side::TopLeft, Side::TopRight};
inline constexpr std::array evenSides{Side::BottomRight, Side::BottomLeft};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
// A cell's six neighbours, clockwise from the top.
inline constexpr std::array allSlidesInThisGame{Side::Top,    Side::TopRight,   Side::BottomRight,
                                                Side::Bottom, Side::BottomLeft, Side::TopLeft};

// The side from which the neighbour sees this cell.
constexpr Side MirrorSide(Side side) {
    using enum Side;
    constexpr Global::Table<Side, 9> mirrors{Null,       Bottom,      Top,     Left,    Right,
                                             BottomLeft, BottomRight, TopLeft, TopRight};
    return mirrors.Has(side) ? mirrors[side] : Null;
}

constexpr Side SideHorizontal(Side side) {
    using enum Side;
    if (side == Right || side == TopRight || side == BottomRight) return Right;
    return side == Left || side == TopLeft || side == BottomLeft ? Left : Null;
}

constexpr Side SideVertical(Side side) {
    using enum Side;
    if (side == Top || side == TopRight || side == TopLeft) return Top;
    return side == Bottom || side == BottomRight || side == BottomLeft ? Bottom : Null;
}

// The column step to the neighbour on that side.
constexpr int SideOffsetX(Side side) {
    return (SideHorizontal(side) == Side::Right) - (SideHorizontal(side) == Side::Left);
}

// The row step to the neighbour on that side.
constexpr int SideOffsetY(Side side, bool isXIndexEven) {
    const bool sameColumn = SideOffsetX(side) == 0;
    if (SideVertical(side) == Side::Top && (sameColumn || !isXIndexEven)) return 1;
    if (SideVertical(side) == Side::Bottom && (sameColumn || isXIndexEven)) return -1;
    return 0;
}

} // namespace Utils
} // namespace QF::Util
