/*
 * Builds the game's buttons and switches from art, and gives them their motion and sound.
 * RaisedButton makes the coloured kind, a face that sinks over a lip, and MakeButton turns any
 * object into a button that shrinks when pressed. Both leave the feedback to AnswerTouches, which
 * calls back with how far the button is pressed. EvenWords and Spend later alter finished buttons,
 * finding their parts by name, so the names "Face" and "lip" must stay as they are.
 */
#include "framework/kit/buttons.h"

#include <algorithm>
#include <ranges>

#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "framework/kit/motion.h"
#include "framework/sound/sound_manager.h"

namespace kit {

using namespace engine;
using QF::Manager::SoundMgr;

namespace {

struct HueLook {
    const char* name;
    Color lip;
    Color outline;
};
// Indexed by the value of Hue, so the rows must keep the order of its enumerators. The name also
// ends the path of the face's art.
constexpr HueLook hueLooks[] = {
    {"green", Rgb(0x4A9E36), Rgb(0x3F9030)}, {"sky", Rgb(0x3690C8), Rgb(0x2F7FB8)},
    {"coral", Rgb(0xD9574A), Rgb(0xC94A40)}, {"gold", Rgb(0xE09B1A), Rgb(0xB06C10)},
    {"lilac", Rgb(0x8064C8), Rgb(0x7256BC)}, {"paper", Rgb(0xDCC49A), transparent},
    {"grey", Rgb(0xB5A999), Rgb(0x9C8F7E)},
};

constexpr float lipHeight = 8;
constexpr float sinkDepth = 6;
constexpr float springSeconds = 0.12f;
constexpr Color pressedShade = Rgb(0xE8E2E2);

const HueLook& LookOf(Hue hue) {
    return hueLooks[static_cast<int>(hue)];
}

// `show` is told how far the button is pressed, from 0 to 1: at once on the way down, with a spring on the way up.
void AnswerTouches(Button& button, std::function<void(float)> show) {
    button.pressChanged.Connect(button, [&button, show](bool pressed) {
        // A quick second press would otherwise compete with the spring of the last release, both
        // setting the same position.
        KillTweens(button);
        if (!pressed) return void(TweenValue(button, 1, 0, springSeconds, show).With(Ease::OutBack).Unscaled());
        show(1);
        SoundMgr::SFX("tick");
    });
    button.refused.Connect(button, [&button] { Refuse(*button.object); });
}

Button& RaisedButton(Object& parent, const Place& place, const ButtonDef& def, const std::string& shape) {
    Object& root = parent.Child("Button", place);
    if (def.rim) Icon(root, "ui/button_rim", fillParent);
    // The lip starts 6 below the button's top and ends level with its bottom. The face starts
    // level with the top and ends 8 above the bottom. Pressed fully, the face moves from 4 to -2,
    // so its top meets the lip's top and 2 of the lip still show below.
    Icon(root, "ui/lip" + shape, {.at = {0, -sinkDepth / 2}, .size = {0, -sinkDepth}, .stretch = Stretch::Both}).color =
        LookOf(def.hue).lip;
    Image& face = root.Child("Face", {.at = {0, lipHeight / 2}, .size = {0, -lipHeight}, .stretch = Stretch::Both})
                      .Add<Image>("ui/face" + shape + "_" + LookOf(def.hue).name);
    Button& button = root.Add<Button>();
    // The spring overshoots, so `pressed` dips below 0 for a moment. The face may rise a little
    // past its place, but the shade is held at white.
    AnswerTouches(button, [&face](float pressed) {
        face.object->position.y = lipHeight / 2 - sinkDepth * pressed;
        face.color = glm::mix(white, pressedShade, glm::max(pressed, 0.f));
    });
    return button;
}

} // namespace

TextStyle ButtonText(Hue hue, float size) {
    return hue == Hue::Paper ? bodyText.Sized(size) : Outlined(size, LookOf(hue).outline);
}

Button& TextButton(Object& parent, std::string words, const Place& place, const ButtonDef& def) {
    Button& button = RaisedButton(parent, place, def, "");
    // Read from the finished object, not from `place`.
    const Vec2 size = button.object->Size();
    const float iconSide = glm::min(size.y * 0.54f, 56.f), pad = glm::min(size.y * 0.22f, 24.f);
    // On a wide button the words stay in the middle; on a narrow one they move over for the icon.
    const float leftRoom = def.icon.empty() ? pad : pad + iconSide + 8, rightRoom = size.x >= 440 ? leftRoom : pad;
    if (!def.icon.empty()) {
        Icon(Face(button), def.icon, {.at = {pad + iconSide / 2, 0}, .size = Vec2(iconSide), .anchor = anchor::left});
    }
    if (!words.empty()) {
        Label(Face(button), std::move(words),
              {.at = {(leftRoom - rightRoom) / 2, 2}, .size = {size.x - leftRoom - rightRoom, size.y * 0.64f}},
              ButtonText(def.hue, glm::min(size.y * 0.42f, largestButtonWords)));
    }
    return button;
}

Button& IconButton(Object& parent, std::string_view icon, Place place, Hue hue) {
    // A place without a size gets the standard one. This must come before the icon's side is
    // worked out from it.
    if (place.size == Vec2()) place.size = {88, 92};
    Button& button = RaisedButton(parent, place, {.hue = hue}, "_square");
    Icon(Face(button), icon, {.size = Vec2(glm::min(place.size.x, place.size.y) * 0.58f)});
    return button;
}

Button& CloseButton(Object& panel) {
    return MakeButton(
        *Icon(panel, "ui/button_close", {.at = {-26, -26}, .size = {100, 104}, .anchor = anchor::topRight}).object);
}

Button& MakeButton(Object& object) {
    Button& button = object.Add<Button>();
    // As a factor taken back each time, so that other motions of the object's scale are left alone.
    const auto factor = std::make_shared<float>(1);
    AnswerTouches(button, [&object, factor](float pressed) {
        const float now = 1 - 0.07f * pressed;
        // Divides by the last factor and multiplies by the new one: a scale of 1.2 becomes 1.116
        // when pressed and 1.2 again after the spring.
        object.scale *= now / std::exchange(*factor, now);
    });
    return button;
}

Toggle& Switch(Object& parent, Place place) {
    place.size = {168, 91};
    Object& root = *Icon(parent, "ui/toggle_off", place).object;
    Label(root, Localize("Kit_Off"), {.at = {36, 0}, .size = {66, 32}}, smallText.Sized(24));
    Object& lit = *Icon(root, "ui/toggle_on", fillParent).object;
    Label(lit, Localize("Kit_On"), {.at = {-36, 0}, .size = {66, 32}}, {.size = 24});
    Object& knob = *Icon(root, "ui/toggle_knob").object;
    Image& paw = Icon(knob, "ui/toggle_paw", {.at = {0, 5}});
    // The lit track lies over the unlit one and fades in, while the knob travels from -40 to 40.
    // The opacity is clamped because the spring overshoots; the knob is not, and swings slightly
    // past its end.
    const auto show = [&lit, &knob, &paw](float on) {
        lit.opacity = glm::clamp(on, 0.f, 1.f);
        knob.position.x = glm::mix(-40.f, 40.f, on);
        paw.color = glm::mix(Rgb(0xD8CFC2), green, lit.opacity);
    };
    // Matches a new Toggle, which is off and emits nothing until it changes.
    show(0);
    Toggle& toggle = root.Add<Toggle>();
    toggle.changed.Connect(toggle, [&toggle, show](bool on) {
        KillTweens(toggle);
        // The flags serve as numbers: switching on runs from 0 to 1, switching off from 1 to 0.
        // SetOn from code plays the same motion as a click.
        TweenValue(toggle, !on, on, 0.16f, show).With(Ease::OutBack).Unscaled();
    });
    return toggle;
}

// Gives all the buttons the smallest size found among their words: 40, 34 and 38 all become 34. It
// measures once, so call it after the words are set. Buttons without words are passed over.
void EvenWords(std::initializer_list<Button*> buttons) {
    std::vector<Text*> labels;
    for (const Button* button : buttons)
        if (Text* words = Face(*button).GetInChildren<Text>()) labels.push_back(words);
    // The minimum of an empty range is undefined.
    if (labels.empty()) return;
    // Each has already shrunk as far as its own words need.
    const float size =
        std::ranges::min(labels | std::views::transform([](Text* words) { return words->Layout().size; }));
    // Sized scales outline and drop as well, and the new size makes Layout run again at the next
    // use.
    for (Text* words : labels) words->style = words->style.Sized(size);
}

// Turns a raised button grey and stops its clicks for good, as nothing here undoes it. It needs
// the lip and face that RaisedButton makes; a plain MakeButton object does not get them.
void Spend(Button& button) {
    const HueLook& grey = LookOf(Hue::Grey);
    Object& root = *button.object;
    // The lip's name tells the two shapes apart, and the face's art must be of the same shape.
    const std::string shape = root.Find("lip_square") ? "_square" : "";
    root.Find("lip" + shape)->Get<Image>()->color = grey.lip;
    Face(button).Get<Image>()->SetArt("ui/face" + shape + "_" + grey.name);
    // Words on a coloured face are outlined in its hue, and take the grey's; words on paper have no outline.
    for (Text* words : Face(button).GetAllInChildren<Text>(true))
        if (words->style.outline != transparent) words->style.outline = grey.outline;
    // An "x3" that the button wears is the button's own promise, and greys with it.
    if (Object* badge = root.Find("badge_multiplier")) badge->Get<Image>()->SetArt("ui/badge_multiplier_grey");
    // From here on a touch emits `refused`, which AnswerTouches answers with Refuse.
    button.interactable = false;
}

Object& Face(const Button& button) {
    // The result is dereferenced unchecked, so the button must have a child named "Face".
    return *button.object->Find("Face");
}

Notice HiddenNotice(Object& parent, std::string title, std::string message) {
    Object& notice = parent.HiddenChild("Notice", fillStage);
    Dimmer(notice);
    Object& panel = Dialog(notice, {.title = std::move(title), .size = {580, 460}, .hue = RibbonHue::Sky});
    panel.Add<PopIn>();
    Label(Well(panel, {.at = {0, 45}, .size = {490, 180}}), std::move(message), {.size = {440, 150}});
    // No handler is bound to the button here; the caller gets it together with the notice and
    // decides what it does.
    return {notice, TextButton(panel, Localize("Kit_Ok"), {.at = {0, -130}, .size = {260, 104}})};
}

Notice AdNotReadyNotice(Object& parent) {
    return HiddenNotice(parent, Localize("Kit_AdNotReady_Title"), Localize("Kit_AdNotReady"));
}

} // namespace kit
