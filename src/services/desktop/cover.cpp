/*
 * Puts a screen over the whole game and reports once how it was closed. Open builds the object and
 * its Cover, Awake suspends game time, and Accept, Dismiss or the back key lead to Close. The
 * object outlives scene loads and destroys itself after fading out.
 */
#include "services/desktop/cover.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "framework/sound/sound_manager.h"
#include "global/global.h"

namespace desktop {

using namespace engine;
using QF::Manager::SoundMgr;

namespace {

constexpr int coverDepth = kit::depth::overlay + 50;
constexpr float leaveSeconds = 0.2f;

} // namespace

Object& LastingObject(std::string name, const Layout& layout) {
    Scenes& scenes = World::Current().GetScenes();
    Object& object = Build(scenes.Active(), std::move(name), layout);
    scenes.KeepAcrossLoads(object);
    return object;
}

void Cover::Open(std::string name, const Layout& layout, Closed closed) {
    LastingObject(std::move(name), [&](Object& root) {
        root.Add<Canvas>(coverDepth);
        root.Add<Cover>(std::move(closed));
        // Opaque, as another app's screen is: nothing of the game may show through.
        kit::Dimmer(root, engine::WithAlpha(kit::dim, 1));
        // Runs after the Cover is added, because layouts look it up on the root to bind their
        // buttons.
        layout(root);
    });
}

void Cover::Awake() {
    for (Touchable* touchable : object->GetAllInChildren<Touchable>(true)) touchable->swallowsGestures = true;
    Time::SetSuspended(true);
    SoundMgr::SFX(SOUND::SFX_POPUP0);
}

// Late, so that the game has already seen this frame's key while still suspended, and ignored it.
void Cover::LateUpdate() {
    if (GetInput().BackPressed()) Dismiss();
}

void Cover::Close(bool accepted) {
    // Taking the callback out marks the cover as closed, so a second close during the fade, such
    // as a countdown running out, returns at the next line.
    const Closed tell = std::exchange(closed, {});
    if (!tell) return;
    SoundMgr::SFX(accepted ? "sparkle" : SOUND::SFX_BTN0);
    for (Touchable* touchable : object->GetAllInChildren<Touchable>(true)) touchable->SetEnabled(false);
    TweenFade(*object, 0, leaveSeconds).With(Ease::InQuad).Unscaled().OnComplete([this] { object->Destroy(); });

    const auto isOpen = [](const Cover* cover) { return cover->closed != nullptr; };
    // This cover's callback is already empty, so it does not count itself. Time stays suspended
    // only while another cover is open.
    Time::SetSuspended(std::ranges::any_of(FindComponents<Cover>(), isOpen));
    tell(accepted);
}

} // namespace desktop
