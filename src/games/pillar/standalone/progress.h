#pragma once

#include "global/enums.h"

// GLOBAL::iLevel, the newest open level of each stand-alone mode, is saved apart from the main game's progress.
namespace pillar {

int LevelCount(QF::Global::DEFINE::MODE mode);

void LoadStandAloneProgress();
void SaveStandAloneProgress();

} // namespace pillar
