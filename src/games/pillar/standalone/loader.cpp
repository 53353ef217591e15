/*
 * Boots the stand-alone or the endless game. The layout names the scenes and registers how each is
 * built, then the Loader reads the saved data and progress and moves on to the title.
 */
#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "games/pillar/endless/endless_game.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/progress.h"
#include "games/pillar/standalone/scene_control.h"
#include "games/pillar/standalone/scenes.h"

namespace pillar {
namespace {

using namespace engine;
using Global::SceneControl;

class Loader : public Component {
public:
    void Start() override { StartRoutine(Load()); }

private:
    static Routine Load() {
        // Gives SceneControl::Start time to set Instance and the scene names, without which load()
        // would return false and the title would not open.
        co_await EndOfFrame();
        Data::GameDataStatus::Instance().init();
        LoadStandAloneProgress();
        SceneControl::load(SceneControl::LOBBY_SCENE, LoadMode::Single);
    }
};

} // namespace

void LayOutLoader(Object& scene, Variant variant) {
    const bool endless = variant == Variant::Endless;
    auto& switcher = scene.Child("SceneControl").Add<SceneControl>();
    switcher.lobbyScene = "FlumpetTitle";
    switcher.gameScene = "FlumpetGame";
    switcher.resultScene = "FlumpetResult";
    // The endless game has no levels to choose from.
    switcher.selectScene = endless ? switcher.gameScene : "FlumpetSelect";
    switcher.sceneLoadBlocker = kit::Layer(*switcher.object, "Blocker", kit::depth::overlay).HiddenChild("Shade");
    switcher.sceneLoadBlocker->Add<kit::FadeIn>(0.4f);
    kit::Dimmer(*switcher.sceneLoadBlocker);

    Scenes& scenes = World::Current().GetScenes();
    // The variant is captured by value because the title is laid out after this function has
    // returned.
    scenes.Register(switcher.lobbyScene, [variant](Object& title) { LayOutTitle(title, variant); });
    scenes.Register(switcher.gameScene, endless ? LayOutEndlessGame : LayOutStandAloneGame);
    scenes.Register(switcher.resultScene, LayOutResult);
    // In the endless game this name is the game scene's, which is already registered above.
    if (!endless) scenes.Register(switcher.selectScene, LayOutSelect);

    kit::Backdrop(scene, "pillar/backdrop");
    scene.Add<Loader>();
}

} // namespace pillar
