#include "levels/level_tool.h"

namespace levels {

const LevelTool quorzelTool{};

} // namespace levels
