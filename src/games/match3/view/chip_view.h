#pragma once

#include "engine/render/sprite.h"
#include "games/match3/rules/chip.h"

namespace match3 {

// The picture of one chip. Its object is put where the chip is; the body inside is free to bounce.
class ChipView : public engine::Component {
public:
    void Build(const Chip& chip);

    // Shows the chip's present colour or stage.
    void Dress(const Chip& chip);
    void SetJoined(const Chip& chip, bool value);
    void MoveTo(engine::Vec2 position);

    void Land();
    void Swell();
    void Bounce();
    void Refuse();

    // Shrinks away, and destroys its object.
    void Vanish();

    engine::Vec2 Position() const { return object->position; }

private:
    // Cuts short whatever motion the body was in.
    engine::Object& StillBody();

    engine::Ref<engine::Object> body;
    engine::Ref<engine::Sprite> face;
    bool joined = false;
    bool rolls = false;
};

} // namespace match3
