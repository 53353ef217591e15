/*
 * Converts touch scripts to and from text, and plays them as one finger that rests left, rests
 * right or is lifted. Time passes only in Hold, through runFrame; Put just queues the input.
 */
#include "drive/players/pillar_touches.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/input/input.h"

namespace pillar {

// The order must match the values of Hand, since both conversions use the position as the value.
constexpr std::string_view handLetters = "-LR";

std::string TouchesText(const Touches& touches) {
    std::string text;
    for (const auto& [hand, frames] : touches) {
        if (!text.empty()) text += ' ';
        text += handLetters[static_cast<int>(hand)] + std::to_string(frames);
    }
    return text;
}

Touches ParseTouches(std::string_view text, std::string_view source) {
    Touches touches;
    std::istringstream words{std::string(text)};
    for (char letter = 0; words >> letter;) {
        const auto hand = handLetters.find(letter);
        int frames = 0;
        if (hand == std::string_view::npos || !(words >> frames) || frames <= 0)
            throw engine::DataError(source, "a touch is L, R or - and a number of frames");
        touches.push_back({static_cast<Hand>(hand), frames});
    }
    return touches;
}

Touches Shifted(Touches touches, int frames) {
    // Needs at least one touch. Lengthening the first delays all that follow by as many frames.
    touches.front().frames += frames;
    return touches;
}

bool OneFinger::Hold(Touch touch) {
    Put(touch.hand);
    for (int frame = 0; frame < touch.frames; ++frame)
        if (!runFrame()) return false;
    return true;
}

bool OneFinger::Play(const Touches& touches) {
    // Stops at the first Hold that fails, so no further touch is queued after runFrame returns
    // false.
    return std::ranges::all_of(touches, [this](Touch touch) { return Hold(touch); });
}

void OneFinger::Put(Hand wanted) {
    const Hand before = std::exchange(hand, wanted);
    const engine::Vec2 point{wanted == Hand::Left ? -190 : 190, -300};
    // An unchanged hand queues nothing, so "L5 L3" is one unbroken hold of 8 frames.
    if (wanted == before) return;
    if (wanted == Hand::None) return engine::GetInput().QueueUp(0);
    before == Hand::None ? engine::GetInput().QueueDown(0, point) : engine::GetInput().QueueMove(0, point);
}

} // namespace pillar
