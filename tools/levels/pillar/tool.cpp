#include "levels/level_tool.h"

namespace levels {

const LevelTool flumpetTool{};

} // namespace levels
