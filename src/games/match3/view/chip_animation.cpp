/*
 * Plays one clip at a time on a chip's body, by stopping its running tweens and starting those of
 * the new clip.
 */
#include "games/match3/view/chip_animation.h"

#include "engine/tween/tween.h"

namespace match3 {

void ChipAnimationEvent::PlayAnimation(Clip name) {
    using engine::Ease;
    constexpr float joinedScale = 1.06f;
    engine::Object& body = *object;
    engine::KillTweens(body);
    // Scale is left as it is, so Join, Leave and Swell go on smoothly from the present size, while
    // the other clips set their own start.
    body.position = body.rotation = {};

    switch (name) {
        // Swells past its goal, then rests slightly enlarged until another clip changes it.
        case Clip::Join:
            engine::Sequence(body).Append(TweenScale(body, 1.35f, 0.07f)).Append(TweenScale(body, joinedScale, 0.1f));
            break;
        case Clip::Leave: TweenScale(body, 1, 0.1f); break;
        case Clip::Land:
            body.scale = {1.14f, 0.8f, 1};
            body.position.y = -10;
            TweenScale(body, 1, 0.24f).With(Ease::OutBack);
            TweenMoveY(body, 0, 0.24f).With(Ease::OutBack);
            break;
        case Clip::Swell: TweenScale(body, 1.3f, 0.1f); break;
        case Clip::Bounce:
            body.SetScale(0.4f);
            TweenScale(body, 1, 0.25f).With(Ease::OutBack);
            break;
        case Clip::Refuse:
            body.SetScale(1);
            TweenShake(body, &engine::Object::rotation, {0, 0, 14}, 0.35f);
            break;
    }
}

} // namespace match3
