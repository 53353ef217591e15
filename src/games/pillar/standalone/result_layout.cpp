/*
 * Builds the result dialog over the game. The art and the ribbon's colour are chosen here from the
 * last result, while the texts stay empty and the main buttons hidden until ResultScreenUI::Start
 * fills them in from the same result. The result must therefore be recorded before this scene is
 * loaded.
 */
#include "framework/kit/kit.h"
#include "games/pillar/pictures.h"
#include "games/pillar/saved_data.h"
#include "games/pillar/standalone/result.h"
#include "games/pillar/standalone/scenes.h"

namespace pillar {

using namespace engine;
using namespace kit;
using Result::UI::ResultScreenCallbacks;

void LayOutResult(Object& scene) {
    auto& screen = scene.Add<Result::UI::ResultScreenUI>();
    auto& callbacks = scene.Add<ResultScreenCallbacks>();
    Object& canvas = Layer(scene, "Result", depth::popups);
    Dimmer(canvas);
    Object& dialog = canvas.Child("Dialog");
    dialog.Add<PopIn>();

    // No result at all gets the same look as a failed level.
    const bool cleared = Data::GameResult::Last && Data::GameResult::Last->isCleared;
    if (cleared) Rays(dialog, {.at = {0, 300}, .size = {620, 620}});
    Breathe(*Icon(dialog, cleared ? "mascots/penguin_cheering" : SoakedArt(IsSkinChosen()),
                  {.at = {0, 345}, .size = {340, 260}})
                 .object);

    Object& panel = Panel(dialog, {.at = {0, -60}, .size = {620, 460}});
    screen.titleText =
        Ribbon(panel, "", {.size = {560, 0}, .anchor = anchor::top}, cleared ? RibbonHue::Coral : RibbonHue::Sky);
    Object& well = Well(panel, {.at = {0, 55}, .size = {540, 160}});
    Icon(well, ItemIconArt(IsSkinChosen()), {.at = {-100, 0}, .size = {120, 110}});
    screen.scoreText = Label(well, "", {.at = {90, 0}, .size = {220, 100}}, rewardText);

    constexpr float rowY = -125;
    IconButton(panel, "icons/home", {.at = {-226, rowY}})
        .Bind("moveToSelect", callbacks, &ResultScreenCallbacks::moveToSelect);
    IconButton(panel, "icons/ranking", {.at = {226, rowY}})
        .Bind("showRanking", callbacks, &ResultScreenCallbacks::showRanking);
    // Both main buttons take the same place, which works because Start shows the next button only
    // after a clear and the retry button only after a failure. At 310 wide they reach from -155 to
    // 155, short of the icon buttons centred at -226 and 226.
    const auto addMainButton = [&](const char* key, const char* name, void (ResultScreenCallbacks::*handler)()) {
        Object* button = TextButton(panel, Localize(key), {.at = {0, rowY}, .size = {310, 110}})
                             .Bind(name, callbacks, handler)
                             .object;
        button->SetActive(false);
        return button;
    };
    screen.nextButton = addMainButton("Flumpet_Next", "nextLevel", &ResultScreenCallbacks::nextLevel);
    screen.retryButton = addMainButton("Flumpet_Retry", "replay", &ResultScreenCallbacks::replay);
}

} // namespace pillar
