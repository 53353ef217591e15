#pragma once

#include "engine/scene/object.h"

namespace match3 {

// The short motions of a chip's body, which is the object that it is on.
class ChipAnimationEvent : public engine::Component {
public:
    enum class Clip { Join, Leave, Land, Swell, Bounce, Refuse };

    // Takes over from whatever motion the body was in.
    void PlayAnimation(Clip name);
};

} // namespace match3
