#include "levels/level_tool.h"

namespace levels {

const LevelTool pellimorTool{};

} // namespace levels
