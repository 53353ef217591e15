#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/statics.h"

namespace engine {
class Record;
}

// One Rondabel board. Columns count from the left, rows from the bottom.
struct LevelProfileRb {
    static constexpr int maxSize = 20;
    // Any other code is empty floor.
    enum Block { floor = 0, wall = 1, ball = 2, pin = 3 };

    // The level chosen in the map tool.
    static std::optional<LevelProfileRb>& main;

    int levelID = 0;
    int level = 0; // The number that the top bar shows.
    int width = 10;
    int height = 12;
    int pinCount = 0;
    std::vector<bool> slot = std::vector<bool>(maxSize * maxSize, true); // Rows of maxSize; the game ignores it.
    std::vector<int> block = std::vector<int>(maxSize * maxSize);        // Rows of `width`.

    bool GetSlot(int x, int y) const { return slot[x + y * maxSize]; }
    void SetSlot(int x, int y, bool value) { slot[x + y * maxSize] = value; }
    int GetBlock(int x, int y) const { return block[x + y * width]; }
    void SetBlock(int x, int y, int value) { block[x + y * width] = value; }

    bool IsBorder(int x, int y) const { return x == 0 || y == 0 || x == width - 1 || y == height - 1; }
    std::vector<glm::ivec2> CellsOf(Block code) const;
};

namespace LevelProfileRbRecordAdapter {

nlohmann::ordered_json Write(const LevelProfileRb& profile);
// Throws engine::DataError unless the record is a playable board.
LevelProfileRb Read(const engine::Record& record);

} // namespace LevelProfileRbRecordAdapter

namespace RB {

// Levels count from 1.
std::string LevelPath(int level);
LevelProfileRb LoadLevel(int level);

} // namespace RB
