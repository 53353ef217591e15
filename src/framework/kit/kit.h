#pragma once

// Everything that a layout is written with.

#include "engine/render/shapes.h"
#include "engine/scene/templates.h"
#include "engine/text/localization.h"
#include "framework/kit/buttons.h"
#include "framework/kit/motion.h"
