#pragma once

#include <gtest/gtest.h>

#include "levels/match3/bot.h"
#include "levels/match3/sketch.h"

namespace match3 {

// A session on a sketched board. Unless asked, nothing refills it, so what a move leaves can be read off.
class Board : public Session {
public:
    static LevelProfile Level(const Sketch& sketch, bool refills = false) {
        LevelProfile level = BuildLevel(sketch, 100);
        if (!refills) level.generator = {};
        if (level.target == FieldTarget::None && level.targetColorCount == 0) {
            level.targetColorCount = 1;
            level.countOfEachTargetCount[0] = 99;
        }
        return level;
    }

    explicit Board(const LevelProfile& level, std::uint64_t seed = 1) {
        Reset(level, seed);
        EXPECT_TRUE(Settle(*this));
    }
    explicit Board(Picture pieces) : Board(Level({.pieces = std::move(pieces)})) {}

    Slot& At(int x, int y) const { return *field->GetSlot({x, y}); }

    void Draw(const Move& move) {
        Press(At(move[0].x, move[0].y));
        for (const Cell cell : move) path.DragOnto(At(cell.x, cell.y));
    }

    void Play(const Move& move) { EXPECT_TRUE(PlayMove(*this, move)); }

    void Smash(int x, int y) {
        EXPECT_TRUE(Hammer(At(x, y)));
        EXPECT_TRUE(Settle(*this));
    }

    // In the sketch's own characters, but with every coloured chip as its colour.
    Picture Look() const {
        const LevelProfile& level = field->profile;
        Picture picture(level.height, std::string(level.width, '-'));
        for (const Slot& slot : field->slots) picture[level.height - 1 - slot.cell.y][slot.cell.x] = Mark(slot);
        return picture;
    }

private:
    static char Mark(const Slot& slot) {
        if (slot.Has(ObstacleKind::Block)) return '0' + slot.block->level;
        if (slot.block) return "?f#A"[static_cast<int>(slot.block->kind)];
        if (!slot.GetChip()) return '_';
        return slot.Colour() != Chip::noColour ? "rgbyvn"[slot.Colour()]
                                               : "???oc*"[static_cast<int>(slot.GetChip()->chipType)];
    }
};

// Gives the piece drawn at that cell a fixed colour.
inline void Paint(LevelProfile& level, Cell cell, int colour) {
    level.chip[level.IndexOf(cell)] = chipCode::firstColour + colour;
}

} // namespace match3
