/*
 * Builds the title picture piece by piece: scenery, then animals, then the name, with an optional
 * loading bar that the caller drives through the returned image. Only the picture with the bar
 * outlives its scene; a component on it watches for the scene's end, holds the picture a little
 * longer and then fades it out and destroys it.
 */
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "framework/kit/kit.h"
#include "framework/layout/lifetime.h"
#include "framework/startup/logo.h"
#include "global/global.h"

namespace QF::Logo {
namespace {

using namespace engine;

constexpr int lingeringDepth = 800;
// The ground, the meadow, the burrow and the animals are placed relative to this and move with it;
// the clouds and the title have heights of their own.
constexpr float horizon = -170; // Where the burrow stands.

// Loading takes only a few frames. So that the title is no mere flash, it stays over the next scene until it has
// been up for a moment, or the player touches the screen.
class Linger : public Component {
public:
    explicit Linger(Object& scene) : scene(scene) {}

    // While the old scene lives, only the age grows. So loading time counts: a first launch that
    // took 1 second to load lingers about 0.2 seconds more.
    void Update() override {
        const float shortestShow = GLOBAL::bFirst ? 1.2f : 0.25f; // A returning player wants the house.
        age += Time::frameSeconds;
        if (scene.Alive()) return;
        object->Get<Canvas>()->depth = lingeringDepth;
        // Arriving anywhere but in the lobby ends the wait just as a touch does.
        const bool untouched = !GetInput().FirstFinger() && GLOBAL::CurrentSceneIdx == DEFINE::SCENE::NEW_LOBBY;
        if (age < shortestShow && untouched) return;
        TweenFade(*object, 0, 0.25f).Unscaled().OnComplete([this] { object->Destroy(); });
        // Without this, every further frame would start another fade before the first one destroys
        // the object.
        SetEnabled(false);
    }

private:
    // A Ref, because it is asked whether the scene is alive after the scene may have gone.
    Ref<Object> scene;
    float age = 0;
};

void AddScenery(Object& picture) {
    picture.Child("Sky", fillStage).Add<Image>("logo/sky", Fit::Stretch);
    const Place clouds[] = {
        {{-250, 570}, {200, 107}}, {{260, 610}, {130, 70}}, {{300, 130}, {170, 91}}, {{-300, 170}, {120, 64}}};
    for (const Place& cloud : clouds) kit::Icon(picture, "logo/cloud", cloud);
    picture.Child("Ground", {.at = {0, horizon - 1500}, .size = {1200, 1400}}).Add<Fill>(Rgb(0x62B650));
    kit::Icon(picture, "logo/meadow", {.at = {0, horizon - 330}, .size = {1200, 1000}});
    Object& burrow = picture.Child("Burrow", {.at = {0, horizon}});
    burrow.SetScale(0.9f);
    burrow.Add<Sprite>("logo/burrow");
}

void AddAnimals(Object& picture) {
    const struct {
        const char* art;
        Vec2 feet;
    } animals[] = {{"mascots/hedgehog", {-270, -80}},
                   {"mascots/mouse", {275, -90}},
                   {"mascots/rabbit", {-125, -170}},
                   {"mascots/cat", {115, -176}}};
    float delay = 0;
    for (const auto& [art, feet] : animals) {
        Object& animal = picture.Child("Animal", {.at = feet + Vec2(0, horizon)});
        animal.Add<Sprite>(art);
        // The delay grows before it is passed on, from 0.06 for the hedgehog to 0.24 for the cat,
        // so the animals appear one after another.
        animal.Add<kit::PopIn>(delay += 0.06f);
    }
}

void AddTitle(Object& picture) {
    Object& title = picture.Child("Title", {.at = {0, 440}});
    const Place words{.size = {720, 190}};
    // The same words are laid twice in one box, first with transparent letters and cream, then in
    // gold; both calls must keep the same place and order.
    kit::Label(title, "Burrowick", words, {128, transparent, kit::cream, 21, 9});
    kit::Label(title, "Burrowick", words, {128, Rgb(0xFFD84A), Rgb(0xA8620F), 10, 8});
    kit::Label(title, Localize("Logo_Tagline"), {.at = {0, -118}, .size = {640, 50}}, kit::Outlined(34, Rgb(0x3690C8)));
    title.Add<kit::PopIn>();
}

} // namespace

Object& BuildTitleScenery(Object& scene) {
    Object& picture = kit::Layer(scene, "TitlePicture");
    AddScenery(picture);
    AddAnimals(picture);
    AddTitle(picture);
    return picture;
}

Image& BuildTitlePicture(Object& scene) {
    Object& picture = BuildTitleScenery(scene);
    Object& frame = picture.Child("LoadingBar", {.at = {0, 170}, .size = {476, 52}, .anchor = anchor::bottom});
    frame.Add<Fill>(kit::cream, 26);
    Image& bar = kit::ProgressBar(frame, {.size = {460, 36}}, "ui/bar_gold");
    bar.fillAmount = 0;
    picture.Add<Linger>(scene);
    // Linger acts only once the scene is gone, so the picture must not be destroyed along with it.
    picture.Add<Util::Dontdestroy>();
    return bar;
}

} // namespace QF::Logo
