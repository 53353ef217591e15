/*
 * Builds the level list's scene and describes the look of one ball. LayOutSelect only hands
 * LayOutLevelBall over as a template; the balls are made later, in SelectControl::Start, once the
 * number of levels is looked up. The template, the mode headings and the scroll view must
 * therefore all be set here, because Start uses them without a check.
 */
#include "framework/kit/kit.h"
#include "games/pillar/standalone/level_select.h"
#include "games/pillar/standalone/scenes.h"

namespace pillar {
namespace {

using namespace engine;
using namespace kit;
using Select::UI::LevelBall;
using Select::UI::SelectScreenCallbacks;

void LayOutLevelBall(Object& root) {
    // One row for each LevelBall::State, in the order of the enum: cleared, newest, locked.
    constexpr struct {
        Color face, lip;
    } colors[] = {{teal, Rgb(0x258F80)}, {gold, Rgb(0xC9841A)}, {Rgb(0xC9D6E8), Rgb(0x8FA2C4)}};
    root.size = {128, 128};
    auto& ball = root.Add<LevelBall>();
    MakeButton(root).Bind("selectLevel", ball, &LevelBall::selectLevel);
    for (int state = 0; state < LevelBall::stateCount; ++state) {
        // Every ball carries all three looks, hidden, and SetLevelball shows the one that applies.
        Object& look = root.HiddenChild("State");
        look.Child("Lip", {.at = {0, -7}, .size = root.size}).Add<Fill>(colors[state].lip, 64);
        look.Child("Face", {.size = root.size}).Add<Fill>(colors[state].face, 64);
        Icon(look, "pillar/bubble", {.size = root.size + 8.f}).color.a = 0.7f;
        ball.gState[state] = look;
        ball.tLevel[state] = Label(look, "", {.size = {100, 60}}, Outlined(48, colors[state].lip));
    }
    Icon(*ball.gState[LevelBall::locked], "icons/lock", {.at = {42, -42}, .size = {44, 44}}).color =
        colors[LevelBall::locked].lip;
    Breathe(*ball.gState[LevelBall::newest], 0.06f, 1.2f);
}

} // namespace

void LayOutSelect(Object& scene) {
    auto& control = scene.Add<Select::SelectControl>();
    control.levelBallTemplate = LayOutLevelBall;
    Backdrop(scene, "pillar/backdrop");
    Object& canvas = Layer(scene, "Select");
    canvas.Add<FadeIn>();
    for (const RibbonHue hue : {RibbonHue::Coral, RibbonHue::Teal, RibbonHue::Sky}) {
        Object& heading = canvas.HiddenChild("Mode", {.at = {30, -90}, .anchor = anchor::top});
        // The size before the new entry is added numbers the headings 0, 1 and 2. Start picks one
        // by the value of the mode, so the order here must match the modes.
        Ribbon(heading, Localize("Flumpet_Mode" + std::to_string(control.gModeBG.size())), {}, hue);
        control.gModeBG.emplace_back(heading);
    }
    Object& panel = Panel(canvas, {.at = {0, -70}, .size = {-48, -210}, .stretch = Stretch::Both});
    control.scroll = panel.Child("Levels", {.size = {-30, -44}, .stretch = Stretch::Both}).Add<ScrollView>();
    IconButton(canvas, "icons/home", {.at = {68, -82}, .anchor = anchor::topLeft})
        .Bind("moveToLobby", scene.Add<SelectScreenCallbacks>(), &SelectScreenCallbacks::moveToLobby);
}

} // namespace pillar
