#pragma once

#include <array>
#include <memory>

#include "engine/core/statics.h"
#include "games/match3/rules/grid.h"

namespace match3 {

enum class FieldTarget { None, Jelly, Block, SugarDrop, Light, Color, Bomb };
enum class Limitation { Moves };

inline constexpr int colourCount = 6;
using PerColour = std::array<int, colourCount>;

// Codes of the chip layer.
namespace chipCode {
inline constexpr int none = -1;
inline constexpr int dealt = 0;
inline constexpr int firstColour = 1; // To 6.
inline constexpr int sugar = 8;
inline constexpr int stone = 9;
} // namespace chipCode

// Codes of the block layer. 1 to 3 are stone blocks that take so many hits.
namespace blockCode {
inline constexpr int none = 0;
inline constexpr int hardestBlock = 3;
inline constexpr int fire = 4;
inline constexpr int fence = 5;
inline constexpr int firstPortalIn = 6;
inline constexpr int firstPortalOut = 11;
inline constexpr int prismUp = 16;
inline constexpr int prismDown = 17;
inline constexpr int glassBox = 18;
inline constexpr int bomb = 19;
inline constexpr int firstChamber = 20;
inline constexpr int lastChamber = 25;

constexpr bool IsBlock(int code) {
    return code > none && code <= hardestBlock;
}
constexpr bool IsPortalIn(int code) {
    return code >= firstPortalIn && code < firstPortalOut;
}
constexpr bool IsPortalOut(int code) {
    return code >= firstPortalOut && code < prismUp;
}
} // namespace blockCode

// One level. Its layers list the rows from the top down, the other way up from a Cell's rows.
struct LevelProfile {
    static constexpr int maxSize = 7;
    static constexpr int maxJelly = 3;
    static constexpr int teleportIdsPerRow = 12;

    template <typename T>
    using Layer = std::array<T, maxSize * maxSize>;

    static constexpr Layer<bool> Rows(int first, int last) {
        Layer<bool> layer{};
        for (int i = first * maxSize; i < (last + 1) * maxSize; ++i) layer[i] = true;
        return layer;
    }

    // The level being played.
    static inline auto& main = engine::Static<std::shared_ptr<const LevelProfile>>();

    int levelID = 0;
    int level = 0;
    int width = maxSize;
    int height = maxSize;
    int chipCount = colourCount;      // Colours in play.
    PerColour countOfEachChipCount{}; // Each colour's entries in the pool that chips are dealt from.
    int targetColorCount = 60;        // The colours below this are goals.
    int targetSugarDrops = 0;         // Sugar chips that the generators make.
    int targetSugarDropsCount = 0;    // Sugar chips to bring down.
    float sugarPortion = 0;
    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;
    float stonePortion = 0;
    float glassBoxPortion = 0;
    float prismPortion = 0;
    float bombPortion = 0;
    FieldTarget target = FieldTarget::None;
    Limitation limitation = Limitation::Moves;
    int moveCount = 30;
    int duraction = 100; // Seconds; only ever shown.
    PerColour countOfEachTargetCount{};

    Layer<bool> slot = Rows(0, maxSize - 1);
    Layer<bool> generator = Rows(0, 0);
    Layer<int> teleport{};
    Layer<bool> sugarDrop = Rows(maxSize - 1, maxSize - 1);
    Layer<int> chip{};
    Layer<int> jelly{};
    Layer<int> light{};
    Layer<int> block{};

    // Kept in the record, but not read during play.
    Layer<int> powerup{};
    Layer<int> colorblock{};
    Layer<bool> wallV{};
    Layer<bool> wallH{};

    // Where a cell stands in the layers, and the reverse.
    int IndexOf(Cell cell) const { return (height - 1 - cell.y) * maxSize + cell.x; }
    Cell CellAt(int index) const { return {index % maxSize, height - 1 - index / maxSize}; }

    bool InGrid(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }

    // What the layers hold for a cell. Only GetSlot may be asked about one outside the grid.
    bool GetSlot(Cell cell) const { return InGrid(cell) && slot[IndexOf(cell)]; }
    bool GetGenerator(Cell cell) const { return generator[IndexOf(cell)]; }
    int GetTeleport(Cell cell) const { return teleport[IndexOf(cell)]; }
    bool GetSugarDrop(Cell cell) const { return sugarDrop[IndexOf(cell)]; }
    int GetChip(Cell cell) const { return chip[IndexOf(cell)]; }
    int GetJelly(Cell cell) const { return jelly[IndexOf(cell)]; }
    int GetLight(Cell cell) const { return light[IndexOf(cell)]; }
    int GetBlock(Cell cell) const { return block[IndexOf(cell)]; }
    int GetChipCount(int colour) const { return countOfEachChipCount[colour]; }

    // Teleport ids count from 1 at the top left.
    Cell ConvertIDtoPosition(int teleportID) const {
        return {(teleportID - 1) % teleportIdsPerRow, height - 1 - (teleportID - 1) / teleportIdsPerRow};
    }
    int TeleportIdOf(Cell cell) const { return (height - 1 - cell.y) * teleportIdsPerRow + cell.x + 1; }

    float PortionTotal() const { return stonePortion + glassBoxPortion + prismPortion + bombPortion; }

    bool operator==(const LevelProfile&) const = default;
};

} // namespace match3
