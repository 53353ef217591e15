/*
 * Builds the title scene in code: the idle field, the sound toggle, the logo and the menu, and
 * wires them to LobbyControl and its button callbacks. The control and callbacks are made first,
 * because the later parts bind to them. The variant decides whether the menu gets one best-score
 * card or a card for each mode with arrows.
 */
#include "framework/kit/kit.h"
#include "games/pillar/pictures.h"
#include "games/pillar/standalone/scenes.h"
#include "games/pillar/standalone/title.h"
#include "global/global.h"

namespace pillar {
namespace {

using namespace engine;
using namespace kit;
using Lobby::LobbyControl;
using Lobby::UI::LobbyButtonCallbacks;
using Lobby::UI::ToggleButton;

// Starts the part at scale 0 and gives it two tweens, which LobbyControl::Show and Hide restart by
// these ids. The ids must stay the same in both places, or the part never appears or never leaves.
void AddShowAndHide(Object& part) {
    const auto setScale = [&part](float scale) { part.SetScale(scale); };
    part.SetScale(0);
    TweenValue(part, 0, 1, 0.45f, setScale).With(Ease::OutBack).Id("logo_show");
    TweenValue(part, 1, 0, 0.3f, setScale).With(Ease::InBack).Id("logo_hide");
}

Field& AddIdleField(Object& scene) {
    auto& field = scene.Child("Field").Add<Field>();
    LayOutField(field);
    // Play leaves this true after MODE3, so it is cleared before the idle field is set up.
    GLOBAL::bRevers = false;
    field.Stand({.maxWaterHeight = -2.6f, .minWaterHeight = -3.6f});
    field.paddle->Release();
    // The ball's middle sits one radius above the plank's upper face, which is itself half a
    // thickness above the plank's middle.
    Breathe(
        AddPicture(AddSmoothed(*field.paddle->leftBody->object), BallArt(false), {0, ballRadius + plankThickness / 2}));
    return field;
}

Object& AddLogo(Object& canvas) {
    Object& logo = canvas.Child("Logo", {.at = {0, 440}});
    Label(logo, "Flumpet", {.size = {640, 170}}, Outlined(136, Rgb(0x2878C0)));
    Bob(*Icon(logo, "pillar/fish_in_bubble", {.at = {150, 135}}).object);
    Bob(*Icon(logo, "pillar/fish_in_bubble", {.at = {-215, 125}, .size = {70, 70}}).object, 6, 2.6f);
    return logo;
}

// Answers the text under the name.
Text& AddCard(Object& holder, std::string name) {
    holder.Add<PopIn>();
    Object& panel = Panel(holder, {.size = {380, 190}});
    Label(panel, std::move(name), {.at = {0, 36}, .size = {320, 60}}, counterText);
    return Label(panel, "", {.at = {0, -32}, .size = {320, 50}}, headingText.Colored(mocha));
}

void AddModes(Object& menu, LobbyControl& control, LobbyButtonCallbacks& callbacks) {
    for (int mode = 0; mode < static_cast<int>(DEFINE::MODE::NUM); ++mode) {
        // The cards start hidden, and SetMode shows the one whose index equals the current mode.
        // They must therefore be added in the order of MODE, each with its progress text at the
        // same index.
        control.gMode.emplace_back(menu.HiddenChild("Mode", {.at = {0, 90}}));
        control.tProgress.emplace_back(AddCard(*control.gMode.back(), Localize("Flumpet_Mode" + std::to_string(mode))));
    }
    Button& left = IconButton(menu, "icons/play", {.at = {-265, 90}}, Hue::Sky);
    left.Bind("TouchLeft", callbacks, &LobbyButtonCallbacks::TouchLeft);
    // Mirrors the play icon so that it points left; only the picture is flipped, not the button.
    Face(left).Children().front()->scale.x = -1;
    IconButton(menu, "icons/play", {.at = {265, 90}}, Hue::Sky)
        .Bind("TouchRight", callbacks, &LobbyButtonCallbacks::TouchRight);
}

ToggleButton& AddSoundToggle(Object& scene, LobbyButtonCallbacks& callbacks) {
    Object& holder =
        Layer(scene, "Sound", depth::hud + 1).Child("Toggle", {.at = {-68, -82}, .anchor = anchor::topRight});
    auto& toggle = holder.Add<ToggleButton>();
    const auto addState = [&](Hue hue, const char* name, void (LobbyButtonCallbacks::*handler)()) {
        Button& button = IconButton(holder, "icons/sound", {}, hue).Bind(name, callbacks, handler);
        // Each button has two listeners: its handler switches the sound, and the toggle swaps
        // which button shows.
        button.clicked.Connect(toggle, &ToggleButton::onToggleRequested);
        return button.object;
    };
    // The button shown while sound is on is the one that turns it off, so each state is paired
    // with the opposite handler.
    toggle.onStateButton = addState(Hue::Sky, "setSoundInactive", &LobbyButtonCallbacks::setSoundInactive);
    toggle.offStateButton = addState(Hue::Grey, "setSoundActive", &LobbyButtonCallbacks::setSoundActive);
    return toggle;
}

} // namespace

void LayOutTitle(Object& scene, Variant variant) {
    auto& control = scene.Child("LobbyControl").Add<LobbyControl>();
    auto& callbacks = control.object->Add<LobbyButtonCallbacks>();
    callbacks.controller = control;
    control.bgmKey = SOUND::BGM_GAME1;
    control.field = AddIdleField(scene);
    control.soundButtonObject = AddSoundToggle(scene, callbacks);

    // The canvas belongs to the field's object, so LobbyControl::Cover hides the logo and menu
    // along with the pillars. The sound toggle has a layer of the scene itself and is not covered.
    Object& canvas = Layer(*control.field->object, "Title");
    control.logoObject = AddLogo(canvas);
    Object& menu = canvas.Child("Menu", {.at = {0, 100}});
    control.buttonObject = menu;
    if (variant == Variant::Endless) {
        control.tBestScore = AddCard(menu.Child("Best", {.at = {0, 90}}), Localize("Flumpet_Endless"));
        Icon(*control.tBestScore->object, "icons/trophy", {.at = {-100, 0}, .size = {52, 52}});
    } else {
        AddModes(menu, control, callbacks);
    }
    TextButton(menu, Localize("Flumpet_Play"), {.at = {0, -90}, .size = {340, 116}}, {.rim = true})
        .Bind("moveToGame", callbacks, &LobbyButtonCallbacks::moveToGame);
    AddShowAndHide(*control.logoObject);
    AddShowAndHide(menu);
}

} // namespace pillar
