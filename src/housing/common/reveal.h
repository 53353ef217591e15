#pragma once

#include <vector>

#include "engine/input/touchable.h"
#include "engine/scene/object.h"

namespace housing {

// Lets Show() bring its object in and take it away with a short motion. While it fades it takes no touches.
class Reveal : public engine::Component {
public:
    enum Motion { fade, pop };

    explicit Reveal(Motion motion = fade) : motion(motion) {}

    void Set(bool shown);
    bool IsShown() const { return object->IsActiveSelf() && !leaving; }

private:
    void Arrive();
    void Leave();
    void EndLeaving();

    Motion motion;
    bool leaving = false;
    std::vector<engine::Ref<engine::Touchable>> muted;
};

// Shows or hides an object, with a motion if it has a Reveal.
void Show(engine::Object& object, bool shown = true);
inline void Hide(engine::Object& object) {
    Show(object, false);
}
bool IsShown(const engine::Object& object);

// A child with a Reveal.
engine::Object& Group(engine::Object& parent, std::string name, const engine::Place& place = engine::fillParent,
                      Reveal::Motion motion = Reveal::fade);
engine::Object& HiddenGroup(engine::Object& parent, std::string name, const engine::Place& place = engine::fillParent,
                            Reveal::Motion motion = Reveal::fade);

} // namespace housing
