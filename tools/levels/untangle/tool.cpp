#include "levels/level_tool.h"

namespace levels {

const LevelTool knotwhirlTool{};

} // namespace levels
