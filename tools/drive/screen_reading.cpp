/*
 * Reads from the live scene what a player could press or read at this moment. Both functions walk
 * all components of one kind, drop those that fail a visibility test and copy the rest into plain
 * records.
 */
#include "drive/screen_reading.h"

#include "drive/word_splits.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace drive {

using namespace engine;

namespace {

// One transparent ancestor hides everything below it, so the whole chain of parents is climbed.
bool IsFadedOut(const Object& object) {
    return object.opacity <= 0 || (object.Parent() && IsFadedOut(*object.Parent()));
}

} // namespace

std::vector<SeenButton> ReachableButtons(std::string_view name) {
    std::vector<SeenButton> seen;
    for (const Button* button : FindComponents<Button>()) {
        if (!name.empty() && button->name != name) continue;
        const Rect rect = button->StageArea();
        // Only the centre is probed, so a button whose middle lies under something else is left
        // out even if its edges are free.
        if (button->interactable && !rect.Empty() && HitTest(rect.Centre()) == button) {
            seen.push_back({button->name, rect, rect.Centre()});
        }
    }
    return seen;
}

std::vector<SeenText> VisibleTexts() {
    std::vector<SeenText> seen;
    for (Text* text : FindComponents<Text>()) {
        if (!text->IsLive() || text->color.a <= 0 || IsFadedOut(*text->object)) continue;
        const Rect rect = VisibleStageRect(*text->object, text->InkBounds());
        if (rect.Empty()) continue;
        const TextLayout& layout = text->Layout();
        std::string words = WithoutBreakMarks(text->GetText());
        // Must be counted before the next line moves the words away.
        const int splitWords = CountSplitWords(words, layout.wraps);
        seen.push_back({std::move(words), rect, layout.clipped, layout.missingGlyphs, splitWords});
    }
    return seen;
}

} // namespace drive
