#pragma once

#include "engine/scene/object.h"

namespace Common::Popup {

// A popup is gone the moment it closes. This takes its pictures, without any of its behaviour, and lets them shrink
// away, so that the eye sees it leave.
void LeaveAfterimage(engine::Object& popup);

} // namespace Common::Popup
