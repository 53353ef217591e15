/*
 * Turns an effect into a burst of particles and a sound through one table. Both forms of Play end
 * in the one that takes a place, which hangs the burst on the camera's object. ShowRipple animates
 * a single ring that removes itself, and BubbleStream only describes a stream for the caller to
 * attach.
 */
#include "games/pillar/effects.h"

#include "engine/render/view.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "games/pillar/pictures.h"

namespace pillar {
namespace {

using namespace engine;

struct Look {
    const char* sound;
    ParticleDef particles;
};

const Look& LookOf(Effect effect) {
    // The star bursts share all but their count and second colour.
    const auto stars = [](int count, Color color) {
        return ParticleDef{.art = "ui/sparkle",
                           .count = count,
                           .speed{220, 480},
                           .drag = 4,
                           .size{0.5f, 1},
                           .spin{-200, 200},
                           .colors = {white, color}};
    };
    const auto chips = [](int count) {
        return ParticleDef{.art = "pillar/chip",
                           .count = count,
                           .speed{120, 380},
                           .spread = 200,
                           .gravity = 900,
                           .size{0.5f, 0.9f},
                           .spin{-400, 400},
                           .colors = {Rgb(0xC49A78), Rgb(0x8F6248)}};
    };
    // Built on the first call and then shared. The rows must follow the order of Effect, whose
    // value is the index: Ouch is 2 and takes the third row. A new effect needs its row at the
    // same place.
    static const Look looks[] = {
        {"", {.art = "pillar/bubble", .count = 14, .speed{200, 460}, .gravity = -160, .drag = 5, .size{0.4f, 1.1f}}},
        {"", {.art = "pillar/bubble", .count = 7, .life{0.3f, 0.5f}, .speed{120, 260}, .drag = 5, .size{0.7f, 1.3f}}},
        {"pop", stars(16, Rgb(0xFF7A6B))},
        {"splash",
         {.art = "pillar/drop",
          .count = 26,
          .area{70, 0},
          .speed{300, 720},
          .spread = 60,
          .gravity = 1700,
          .size{0.9f, 1.7f}}},
        {"land",
         {.art = "pillar/bubble", .count = 4, .life{0.2f, 0.35f}, .speed{90, 180}, .spread = 170, .size{0.3f, 0.5f}}},
        {"tick", chips(5)},
        {"crack", chips(22)},
        {"bounce", stars(5, Rgb(0xFFC2D6))},
        {"sparkle", stars(14, Rgb(0xD9FFB8))},
        {"boom", stars(10, Rgb(0xFFC83D))},
        {"unlock", stars(18, Rgb(0xFFC83D))},
    };
    return looks[static_cast<int>(effect)];
}

// Effects hang on the camera, so that they outlast the piece that made them.
Object& FieldOf(const Object& near) {
    // The object must have a camera above it, since the result is used unchecked.
    return *near.GetInParents<Camera>()->object;
}

} // namespace

void Play(Effect effect, const Object& near, Vec2 place) {
    const Look& look = LookOf(effect);
    // The object serves only to find the field; the place is a point of that field, not an offset
    // from the object.
    Burst(FieldOf(near), {place, 0}, look.particles).order = order::effects;
    QF::Manager::SoundMgr::SFX(look.sound);
}

void Play(Effect effect, const Object& source) {
    // The position is read once, so the burst stays where the object was even if it moves on.
    Play(effect, source, source.WorldPosition());
}

void ShowRipple(const Object& near, Vec2 place) {
    Object& ring = AddPicture(FieldOf(near), "ui/touch_ring", place);
    ring.order = order::effects;
    ring.SetScale(0.4f);
    TweenScale(ring, 1.2f, 0.4f);
    // Eased in so that the ring stays clear at first: halfway through, only a quarter of it has
    // faded. It lasts as long as the growth, so the ring can be destroyed at its end.
    TweenFade(ring, 0, 0.4f).With(Ease::InQuad).OnComplete([&ring] { ring.Destroy(); });
}

ParticleDef BubbleStream(int count) {
    return {.art = "pillar/bubble",
            .count = count,
            .stream = true,
            .life{1, 1.6f},
            .area{70, 50},
            .speed{30, 60},
            .spread = 40,
            .size{0.25f, 0.45f},
            .endSize = 0.8f};
}

} // namespace pillar
