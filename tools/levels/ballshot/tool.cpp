#include "levels/level_tool.h"

namespace levels {

const LevelTool glimmeraxTool{};

} // namespace levels
