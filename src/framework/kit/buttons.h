#pragma once

#include "engine/ui/button.h"
#include "framework/kit/pieces.h"

// Buttons that sink under the finger and wobble when they refuse. Give each its handler with Button::Bind.
namespace kit {

enum class Hue { Green, Sky, Coral, Gold, Lilac, Paper, Grey };

struct ButtonDef {
    Hue hue = Hue::Green;
    std::string icon; // Left of the words.
    bool rim = false; // A cream edge, for a button that stands on scenery.
};

// The size of the words on a button of 110 or more.
inline constexpr float largestButtonWords = 46;

// 88 to 120 high. Empty words leave the face free.
engine::Button& TextButton(Object& parent, std::string words, const Place& place, const ButtonDef& def = {});
// 88 by 92 unless the place says otherwise.
engine::Button& IconButton(Object& parent, std::string_view icon, Place place, Hue hue = Hue::Paper);
// On the top right corner of a panel.
engine::Button& CloseButton(Object& panel);
// Makes a button of any object, which shrinks a little under the finger.
engine::Button& MakeButton(Object& object);
// On and off, 168 by 88.
engine::Toggle& Switch(Object& parent, Place place);

// Sets the words of these TextButtons at one size, the largest at which all of them fit, so that a row of choices
// reads as one even where a language makes one label long.
void EvenWords(std::initializer_list<engine::Button*> buttons);

// Greys a TextButton or IconButton as a disabled one, with the multiplier badge it wears, and has it refuse touches,
// for a choice already taken.
void Spend(engine::Button& button);

// The part of a TextButton or IconButton that sinks; more content goes here.
Object& Face(const engine::Button& button);
// Lettering that suits a face of that hue.
TextStyle ButtonText(Hue hue, float size = 40);

// A hidden message over a dimmed screen with one OK button. The notice is the object answered; `ok` is to be bound.
struct Notice {
    Object& object;
    engine::Button& ok;
};
Notice HiddenNotice(Object& parent, std::string title, std::string message);
// The notice that no advertisement could be shown.
Notice AdNotReadyNotice(Object& parent);

} // namespace kit
