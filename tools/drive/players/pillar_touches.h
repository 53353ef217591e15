#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Flumpet as one finger plays it, from the moment the plank is released.
namespace pillar {

enum class Hand { None, Left, Right };

struct Touch {
    Hand hand = Hand::None;
    int frames = 0;

    bool operator==(const Touch&) const = default;
};

using Touches = std::vector<Touch>;

// Such as "-10 L18 R12 -24": the half that is held, or "-" for neither, and for how many frames.
std::string TouchesText(const Touches& touches);
// Throws engine::DataError, naming `source`.
Touches ParseTouches(std::string_view text, std::string_view source);

// The same touches that many frames later; they have to begin with a pause.
Touches Shifted(Touches touches, int frames);

// Works the game's input. It is lifted when it goes out of scope.
class OneFinger {
public:
    // `runFrame` runs one frame, and answers whether the level goes on.
    explicit OneFinger(std::function<bool()> runFrame) : runFrame(std::move(runFrame)) {}
    ~OneFinger() { Put(Hand::None); }

    // Both answer whether the level goes on.
    bool Hold(Touch touch);
    bool Play(const Touches& touches);

private:
    void Put(Hand wanted);

    std::function<bool()> runFrame;
    Hand hand = Hand::None;
};

} // namespace pillar
