#pragma once

#include "engine/scene/component.h"

namespace Common::NewLobby {

// The two buttons of the photo mode.
class scPhotomode : public engine::Component {
public:
    void TouchGetPicture();
    void TouchReturnLobby();

private:
    engine::Routine ShowPicture();
};

} // namespace Common::NewLobby
