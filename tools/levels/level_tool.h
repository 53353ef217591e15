#pragma once

#include <string>
#include <vector>

#include "drive/replay.h"

namespace levels {

struct MadeLevel {
    std::string assetPath; // Such as "RB_levels/RB_LV_7.bytes".
    std::string bytes;
    drive::Solution solution;
};

struct LevelReport {
    double difficulty = 0;
    std::vector<std::string> features;
    std::string record; // The level as stored, decrypted: JSON text.
};

// What the tool knows of one game. Levels count from 1. Both calls run in worker processes, one level at a time,
// may make a Driver, and give the same answer every time.
struct LevelTool {
    MadeLevel (*make)(int level) = nullptr;
    // Of the level as shipped, with its stored solution.
    LevelReport (*report)(int level, const drive::Solution& solution) = nullptr;
};

extern const LevelTool flumpetTool, pellimorTool, quorzelTool, rondabelTool, glimmeraxTool, knotwhirlTool;

} // namespace levels
