/*
 * Builds the hidden objects that scEffMgr shows and hides. Each is put together from flashes,
 * which are tweened pictures, and particle bursts, and is stored in the manager's field for it.
 * The unlock effects share one recipe scaled by a single reach, so the bigger event gets the
 * bigger light.
 */
#include "engine/render/particles.h"
#include "framework/kit/kit.h"
#include "housing/common/top_bar.h"
#include "housing/world/effects.h"

namespace Common::Eff {

using namespace engine;

namespace {

// Swells and fades each time it is shown.
class Flash : public Component {
public:
    explicit Flash(float seconds) : seconds(seconds) {}

    // An earlier showing leaves the picture at full scale and transparent, or its tweens still
    // running, so both are cleared before the new ones start.
    void OnEnable() override {
        KillTweens(*object);
        object->SetScale(0.2f);
        object->opacity = 1;
        TweenScale(*object, 1, seconds).With(Ease::OutCubic);
        TweenFade(*object, 0, seconds).With(Ease::InQuad);
    }

private:
    float seconds;
};

void AddFlash(Object& effect, std::string_view art, float side, float seconds, Color color = white) {
    Image& image = kit::Icon(effect, art, {.size = Vec2(side)});
    image.color = color;
    image.object->Add<Flash>(seconds);
}

// The arguments are upper limits, and the lower ones are 0.7 of them: 640 and 1.2 give speeds from
// 448 to 640 and sizes from 0.84 to 1.2.
void AddPuffs(Object& effect, float speed, float size) {
    effect.Add<Particles>(ParticleDef{.art = "house/puff",
                                      .count = 12,
                                      .life = {0.4f, 0.58f},
                                      .speed = {speed * 0.7f, speed},
                                      .drag = 4,
                                      .size = {size * 0.7f, size},
                                      .spin = {-90, 90}});
}

// Whatever it is, it is thrown up and sinks.
void AddFountain(Object& effect, std::string art, int count, float speed, std::vector<Color> colors = {}) {
    effect.Child("Fountain")
        .Add<Particles>(ParticleDef{.art = std::move(art),
                                    .count = count,
                                    .life = {0.8f, 1.5f},
                                    .area = {60, 60},
                                    .speed = {speed * 0.35f, speed},
                                    .gravity = 90,
                                    .drag = 3,
                                    .spin = {-60, 60},
                                    .colors = std::move(colors)});
}

// Everything but the times follows from `reach`. At 300 the mote is 390 wide and the ring 300, the
// puffs fly at up to 510, and the fountain throws 18 sparkles (18.75 cut down) at 210 to 600.
Object& AddUnlockLight(Object& parent, float reach, Color color) {
    Object& effect = parent.HiddenChild("UnlockLight");
    AddFlash(effect, "house/mote", reach * 1.3f, 0.7f, color);
    AddFlash(effect, "house/ring", reach, 0.55f, color);
    AddPuffs(effect, reach * 1.7f, reach / 260);
    AddFountain(effect, "ui/sparkle", static_cast<int>(reach / 16), reach * 2, {white, color, kit::gold});
    return effect;
}

} // namespace

void AddEffects(Object& parent) {
    Object& root = parent.Child("Effects", fillParent);
    scEffMgr& effects = root.Add<scEffMgr>();

    effects.gMove = root.HiddenChild("Move");
    AddPuffs(*effects.gMove, 640, 1.2f);

    effects.gUnlockLight = AddUnlockLight(root, 300, Rgb(0xFFF0B0));
    effects.gUnlockLight_SP = AddUnlockLight(root, 420, Rgb(0xE2C8FF));
    effects.gUnlockRoom = AddUnlockLight(root, 700, Rgb(0xFFF0B0));

    effects.gUnlockAnimal = AddUnlockLight(root, 320, Rgb(0xFFC8D4));
    // A second fountain beside the sparkles; without colors given, the list stays empty.
    AddFountain(*effects.gUnlockAnimal, "house/heart", 9, 700);

    // Placed here for good, on the star of the top bar: GetStarEnd plays it at its own position.
    effects.gStarEnd = root.HiddenChild("StarEnd", {.at = housing::topBarStar, .anchor = anchor::top});
    AddFlash(*effects.gStarEnd, "icons/star", 190, 0.5f);
    effects.gStarEnd->Add<Particles>(ParticleDef{
        .art = "ui/sparkle", .life = {0.35f, 0.58f}, .speed = {250, 480}, .drag = 4, .colors = {white, kit::gold}});
}

} // namespace Common::Eff
