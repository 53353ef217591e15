#pragma once

#include "engine/scene/object.h"

namespace app {

// Adds the components that deal with advertisements, purchases, telemetry and reminders to an object that lasts the
// whole run. The locator's services must be there already.
void AddOutsideServices(engine::Object& managers);

} // namespace app
