#pragma once

// The shared ids, tables, state and clip names under their short names: GLOBAL::bTouch, DEFINE::POPUP::SLIDE_LEVEL.
// The larger topics are included by those who need them: housing_tables.h, housing_state.h, achievement_tables.h,
// match3_state.h and links.h.

#include "global/app_tables.h"
#include "global/sounds.h"
#include "global/state.h"

namespace DEFINE = QF::Global::DEFINE;
namespace GLOBAL = QF::Global::GLOBAL;
namespace SOUND = QF::Global::SOUND;
namespace scGlobal = QZ::Global::scGlobal;
