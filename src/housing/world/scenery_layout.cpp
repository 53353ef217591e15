/*
 * Builds the sky once and the land for each page, and registers what changes colour with the
 * shared Scenery. AddSky must come first, since it creates the Scenery that AddLawn and AddLand
 * take. Parts are created with their art and position only; their colours arrive when SetTimeOfDay
 * blends the tints. AddLand builds on AddLawn and adds what differs from page to page.
 */
#include "engine/render/particles.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "framework/kit/kit.h"
#include "housing/common/reveal.h"
#include "housing/world/scenery.h"

namespace housing {

using namespace engine;

namespace {

using Tints = Scenery::Tints;

// The order of the arguments is that of Scenery::TimeOfDay, whose values index the result.
constexpr Tints TintsOf(std::uint32_t day, std::uint32_t dusk, std::uint32_t night) {
    return {Rgb(day), Rgb(dusk), Rgb(night)};
}

constexpr float horizonY = 90;
constexpr Tints landTints = TintsOf(0xFFFFFF, 0xD8BCFF, 0x345CE8);

// Each page has a skyline and stepping stones of its own, and two of them something in the air.
struct PageLook {
    Tints skyline;
    Tints stones;
    // Null means that nothing flies over the page, and flierTints is then left unread.
    const char* flier = nullptr;
    Tints flierTints{};
};
constexpr PageLook gBg1{TintsOf(0xE5DDCC, 0xFFBD99, 0x323A57), TintsOf(0xEEDCB5, 0x7DA0EE, 0x5EACE0)};
constexpr PageLook gBg2{TintsOf(0xFFF6D7, 0xFFBAAC, 0x81B4FF), TintsOf(0xF5DCB1, 0x9DA9EC, 0x9178B5),
                        "house/air_balloon", TintsOf(0xFFF6D7, 0xFFC8B3, 0x818FD4)};
constexpr PageLook gBg3{TintsOf(0xF7FFFD, 0xF1BBB2, 0x2A486A), TintsOf(0xFFFBDC, 0x72B5E7, 0x7F70A8), "house/kite",
                        TintsOf(0xFFF6D7, 0xFFF6D7, 0xFFFFFF)};
constexpr PageLook gBg4{TintsOf(0xE0EEEB, 0xF1BBB2, 0x2A486A), TintsOf(0xBCDFE7, 0x72B5E7, 0x7F70A8)};
// Indexed by the page number, which AddLand does not check: it must be 0 to 3.
constexpr PageLook pageLooks[] = {gBg1, gBg2, gBg3, gBg4};

Sprite& AddSprite(Object& parent, std::string_view art, Vec2 at) {
    return parent.Child(std::string(art), {.at = at}).Add<Sprite>(art);
}

void AddClouds(Object& sky, Scenery& scenery) {
    constexpr float track = 950; // Wider than the stage by a cloud.
    const struct {
        float start, y, scale, opacity, seconds;
    } clouds[] = {{0.42f, -160, 0.5f, 0.9f, 260},
                  {0.86f, -262, 0.95f, 1, 170},
                  {0.2f, -300, 0.56f, 0.7f, 230},
                  {0.64f, -350, 0.62f, 0.7f, 300}};
    for (const auto& [start, y, scale, opacity, seconds] : clouds) {
        Object& cloud = sky.Child("Cloud", {.at = {0, y}, .anchor = anchor::top});
        scenery.Tint(cloud.Add<Sprite>("house/cloud"), TintsOf(0xFFFFFF, 0xFFD4CC, 0x5458A8));
        cloud.SetScale(scale);
        cloud.opacity = opacity;
        // The first cloud starts at (0.42 - 0.5) * 950 = -76. When start + t passes a whole
        // number, the cloud jumps from 475 back to -475, which is out of sight because the track
        // is wider than the stage.
        AddLoop(cloud, seconds,
                [start = start](Object& self, float t) { self.position.x = (glm::fract(start + t) - 0.5f) * track; });
    }
}

// The caller's def gives the art, count, size and colours; the motion set here replaces its own.
// The group is returned so that the caller can attach the light controller that shows or hides it.
Object& AddMotes(Object& page, const char* name, ParticleDef def) {
    Object& motes = HiddenGroup(page, name, {.at = {0, -340}});
    def.stream = true;
    def.life = {3, 5};
    def.area = {700, 180};
    def.speed = {6, 22};
    motes.Add<Particles>(std::move(def));
    return motes;
}

} // namespace

Scenery& AddSky(Object& parent) {
    Object& sky = kit::Layer(parent, "Sky", kit::depth::backdrop);
    Scenery& scenery = sky.Add<Scenery>();
    // The land hides the rest of the stage.
    Object& air = sky.Child("Air", {.at = {0, 300}, .size = {0, -600}, .stretch = Stretch::Both});
    // White only fills the gap until the first blend writes both colours.
    scenery.sky = air.Add<Gradient>(white, white);

    scenery.gBgStar = HiddenGroup(sky, "Stars");
    for (const int set : {0, 1}) {
        Object& stars = *kit::Icon(*scenery.gBgStar, fmt::format("house/stars_{}", set),
                                   {.at = {0, -400}, .size = {750, 800}, .anchor = anchor::top})
                             .object;
        stars.opacity = set == 0 ? 1 : 0.55f;
    }
    kit::Twinkles(*scenery.gBgStar, {.at = {0, -240}, .size = {720, 300}, .anchor = anchor::top}, 3).SetScale(0.9f);

    // The height of 0 is provisional, as Blend sets it from sunHeight. The moon is never moved, so
    // it gets its final height here, the same as the sun's by day.
    scenery.sun = HiddenGroup(sky, "Sun", {.at = {226, 0}, .anchor = anchor::top});
    // The sun is hidden at night, but a change from night to day starts from its night tint, so
    // that repeats the dusk one.
    scenery.Tint(scenery.sun->Add<Sprite>("house/sun"), TintsOf(0xFFFFFF, 0xFFC890, 0xFFC890));
    scenery.moon = HiddenGroup(sky, "Moon", {.at = {226, -184}, .anchor = anchor::top});
    scenery.moon->Add<Sprite>("house/moon");
    AddClouds(sky, scenery);
    return scenery;
}

void AddLawn(Object& page, Scenery& scenery) {
    // The lawn begins under the hills and reaches the bottom of the tallest stage.
    Object& lawn = page.Child("Lawn", {.at = {0, horizonY - 310 - 450}, .size = {designStage.x + 2, 900}});
    scenery.Tint(lawn.Add<Gradient>(Rgb(0x9CDA78), Rgb(0x62B455)), landTints);
    Image& hills = kit::Icon(page, "house/hills", {.at = {0, horizonY - 140}, .size = {designStage.x + 2, 360}});
    // The art has to fill the whole box, even where its proportions differ.
    hills.fit = Fit::Stretch;
    scenery.Tint(hills, landTints);
}

// Parts are added from back to front: the skyline and the flier come before the hills and lawn,
// and the meadow, path and stones after them.
void AddLand(Object& page, int number, Scenery& scenery) {
    const PageLook& look = pageLooks[number];
    scenery.Tint(AddSprite(page, fmt::format("house/skyline_{}", number), {0, horizonY}), look.skyline);
    if (look.flier) {
        Sprite& flier = AddSprite(page, look.flier, {-190, 440});
        scenery.Tint(flier, look.flierTints);
        kit::Bob(*flier.object, 9, 5);
    }

    AddLawn(page, scenery);
    scenery.Tint(AddSprite(page, fmt::format("house/meadow_{}", number), {0, -250}),
                 TintsOf(0xFFFFFF, 0xF4C8D0, 0x6478C8));
    scenery.Tint(AddSprite(page, "house/path", {0, -170}), TintsOf(0xFAE6BE, 0xDCB0A4, 0x52589C));
    Sprite& stones = AddSprite(page, "house/stepping_stones", {0, -170});
    stones.object->opacity = 0.6f;
    scenery.Tint(stones, look.stones);

    // Pollen and fireflies carry opposite controllers, so a change of light has to reach both
    // groups.
    AddMotes(page, "Pollen", {.art = "house/mote", .count = 3, .size = {0.5f, 0.8f}}).Add<scSunLightController>();
    AddMotes(page, "Fireflies", {.art = "house/mote", .count = 9, .size = {0.9f, 1.4f}, .colors = {Rgb(0xF0FF9A)}})
        .Add<scNightLightController>();
}

} // namespace housing
