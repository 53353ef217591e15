#pragma once

#include "engine/scene/component.h"

namespace QF::Manager {

// The back key asks whether to leave the level or the app, and closes the settings and the quit popup.
class BackKeyMgr : public engine::Component {
public:
    void Update() override;
};

} // namespace QF::Manager
