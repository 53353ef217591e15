/*
 * Builds the start-up scenes in code and registers the builders under their scenes' names. The
 * console scene goes straight on to the first scene, which shows the logo and lays out the privacy
 * consent; the main scene sets up its canvas, its own services and the back key. It all works on
 * the scene list of the current world, so a world has to exist before the first call.
 */
#include "app/scenes.h"

#include "app/debug_tools.h"
#include "app/service_declarations.h"
#include "engine/scene/scenes.h"
#include "framework/framework.h"
#include "framework/kit/pieces.h"
#include "framework/startup/logo.h"
#include "framework/top_bar/back_key.h"
#include "global/scene_names.h"
#include "services/consent/privacy_popup.h"

namespace app {
namespace {

namespace Names = Common::Utililty::SceneNameConstants;
using engine::Object;

engine::Scenes& Scenes() {
    return engine::World::Current().GetScenes();
}

void BuildConsoleScene(Object& scene) {
    AddDebugTools(scene);
    // The load goes by name, so RegisterStartUpScenes must have registered the first scene by now.
    Scenes().LoadAsync(Names::FirstScene);
}

void BuildFirstScene(Object& scene) {
    // Coming back from the main scene reads the save afresh.
    if (GLOBAL::PreviousSceneIdx != DEFINE::SCENE::FIRST) DataMgr::Inst->LoadData();
    scene.Add<QF::Logo::Logo>(QF::Logo::BuildTitlePicture(scene));
    engine::Build(scene, "PrivacyConsent", Cobbleroot::GDPR::LayOutPrivacyPopup);
}

void BuildIntroScene(Object& scene) {
    QF::Logo::BuildTitlePicture(scene);
    scene.Add<QF::Logo::scIntro>();
}

void BuildMainScene(Object& scene) {
    Object& canvas = kit::Layer(scene, "Canvas");
    auto& reference = canvas.Add<Common::UI::CanvasReference>(*canvas.Get<engine::Canvas>());
    // The component takes the canvas reference in its constructor, so the reference has to be
    // added first.
    scene.Add<BW::SingleSceneManagerSystemComponent>(reference);
    canvas.Add<SceneHandler>();
    scene.Add<QF::Manager::BackKeyMgr>();
}

} // namespace

void RegisterStartUpScenes() {
    Scenes().Register(std::string(Names::DebugConsole), BuildConsoleScene);
    Scenes().Register(std::string(Names::FirstScene), BuildFirstScene);
    Scenes().Register(std::string(Names::SingleScene), BuildMainScene);
    Scenes().Register("IntroScene", BuildIntroScene);
}

} // namespace app
