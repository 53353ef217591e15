#pragma once

#include "engine/render/sprite.h"
#include "games/match3/rules/chip.h"
#include "games/match3/view/chip_animation.h"

namespace match3 {

// The picture of one chip. Its object is put where the chip is; the body inside is free to bounce.
class ChipView : public engine::Component {
public:
    using Clip = ChipAnimationEvent::Clip;

    void Build(const Chip& chip);

    // Shows the chip's present colour or stage.
    void Dress(const Chip& chip);
    // Switches between the plain look and that of a chip that the path selects.
    void changeAlpha(const Chip& chip, bool selected);
    void MoveTo(engine::Vec2 position);

    void Land();
    void Play(Clip clip) { body->PlayAnimation(clip); }

    // Shrinks away, and destroys its object.
    void Vanish();

    engine::Vec2 Position() const { return object->position; }

private:
    engine::Ref<ChipAnimationEvent> body;
    engine::Ref<engine::Sprite> face;
    bool joined = false;
    bool rolls = false;
};

} // namespace match3
