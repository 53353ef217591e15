/*
 * Lays out the stand-alone game's scene and runs one level in it. The layout fills the references
 * of StandAloneGame, whose Start then loads the level, waits and lets play begin. When the field
 * reports the end, the result is stored first and the result scene is loaded over the game
 * afterwards, since that scene reads what was stored.
 */
#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/common/level_caption.h"
#include "games/pillar/level_field.h"
#include "games/pillar/pictures.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/scene_control.h"
#include "games/pillar/standalone/scenes.h"

namespace pillar {
namespace {

using namespace engine;
using namespace kit;
using Game::Chaser::GameUICallbacks;
using Global::SceneControl;

// Plays the selected level with no slides: it releases the plank itself, and ends in the result scene.
class StandAloneGame : public Component {
public:
    Ref<LevelField> field;
    Ref<Object> loadError;

    void Start() override {
        // Connected before the level starts, so that its end cannot be missed.
        field->ended.Connect(*this, [this](bool cleared) { StartRoutine(End(cleared)); });
        Data::SavedData::Instance().onGameStart();
        try {
            field->StartLevel(true);
        } catch (const DataError& error) {
            Log::Error(error.what());
            // Returning here leaves out the routine below, so the plank of a level that failed to
            // load is not released.
            return loadError->SetActive(true);
        }
        StartRoutine(CallAfter(0.8f, [this] {
            field->GameStart();
            // Taken at the release, so the opening wait is not play time. With Start at 10.0 and
            // an end at 40.8, the release is at 10.8 and the duration is 30 seconds.
            startingTime = Time::Scaled();
        }));
    }

private:
    Routine End(bool cleared) {
        // Recorded before the pause below, which would otherwise add 0.8 seconds to the duration.
        Data::GameResult::recordLastGame(LevelName(GLOBAL::iSelectLevel), field->clearScore, cleared,
                                         static_cast<float>(Time::Scaled() - startingTime));
        co_await Seconds(0.8f);
        SceneControl::load(SceneControl::RESULT_SCENE, LoadMode::Additive);
    }

    double startingTime = 0;
};

} // namespace

Object& AddStandAloneHud(Object& scene) {
    Object& hud = Layer(scene, "Hud");
    auto& callbacks = hud.Add<GameUICallbacks>();
    IconButton(hud, "icons/home", {.at = {68, -82}, .anchor = anchor::topLeft})
        .Bind("backToTitle", callbacks, &GameUICallbacks::backToTitle);
    IconButton(hud, "icons/retry", {.at = {68, -186}, .anchor = anchor::topLeft})
        .Bind("replayGame", callbacks, &GameUICallbacks::replayGame);
    return hud;
}

Text& AddStandAloneCounter(Object& hud, std::string_view icon, float x) {
    return Pill(hud, icon, {.at = {x, -82}, .size = {190, 72}, .anchor = anchor::top});
}

void LayOutStandAloneGame(Object& scene) {
    auto& game = scene.Add<StandAloneGame>();
    game.field = scene.Child("Field").Add<LevelField>();
    LayOutLevelField(*game.field);

    Object& hud = AddStandAloneHud(scene);
    Text& itemsLeft = AddStandAloneCounter(hud, ItemIconArt(IsSkinChosen()), 0);
    game.field->itemsLeftChanged.Connect(game, [&itemsLeft](int count) { itemsLeft.SetText(std::to_string(count)); });
    Label(hud, games::LevelCaption(), {.at = {0, -165}, .size = {300, 56}, .anchor = anchor::top},
          Outlined(40, Rgb(0x2878C0)));

    const Notice notice = HiddenNotice(hud, Localize("Level_Broken_Title"), Localize("Level_Broken"));
    // Relies on AddStandAloneHud having put the callbacks on the hud object itself.
    notice.ok.Bind("backToTitle", *hud.Get<GameUICallbacks>(), &GameUICallbacks::backToTitle);
    game.loadError = notice.object;
}

} // namespace pillar
