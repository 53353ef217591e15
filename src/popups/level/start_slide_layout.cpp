/*
 * Builds the slide that announces a level, and offers games a ready-made way to show a goal as an
 * icon with a number. The game's own function, if it has one, adds the objective to the well.
 */
#include "framework/kit/kit.h"
#include "popups/games/game_table.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;

void PopupLevelStartObjective::ShowCount(std::string_view icon, std::string_view sentenceKey, int count) {
    Label(*object, Localize(sentenceKey), {.at = {0, 62}, .size = {480, 42}});
    Object& picture = *Icon(*object, icon, {.at = {-72, -28}, .size = {116, 112}}).object;
    picture.Add<PopIn>(0.15f);
    Label(*object, std::to_string(count), {.at = {112, -28}, .size = {200, 90}},
          rewardText.Sized(80).Aligned(Align::Left));
}

void LayOutStartSlide(Object& root) {
    auto& slide = root.Add<PopupLevelStart>();
    // Stretched over the stage and made before the panel, so that a tap anywhere closes the slide
    // early.
    root.Child("Anywhere", {.size = {200, 200}, .stretch = Stretch::Stage})
        .Add<Button>()
        .Bind("TouchClose", slide, &PopupLevelStart::TouchClose);
    Object& panel = *Icon(root, "ui/panel", {.at = {0, 40}, .size = {610, 330}}).object;
    slide._levelText = Ribbon(panel, "", {.anchor = anchor::top});
    Object& well = Well(panel, {.at = {0, -26}, .size = {530, 200}});
    // Without an objective the ribbon stays blank too, because the level number for the caption is
    // asked of the objective.
    if (const auto addObjective = CurrentGame().calls.addObjective) slide._levelObjective = addObjective(well);
}

} // namespace Common::Popup
