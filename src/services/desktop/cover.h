#pragma once

#include <functional>

#include "engine/scene/templates.h"

// The desktop's stand-ins for the ad network and the store. They know nothing of the operating system; they are made
// of the game's own art and UI kit, which is why they stand here and not in platform/.
namespace desktop {

// Covers the whole app, as another app's screen would on a phone: it takes every touch and the back key, and game
// time stands still beneath it.
class Cover : public engine::Component {
public:
    // Told once, as the cover starts to leave.
    using Closed = std::function<void(bool accepted)>;

    // The layout fills the cover's object, and may close it through the Cover on that object.
    static void Open(std::string name, const engine::Layout& layout, Closed closed);

    explicit Cover(Closed closed) : closed(std::move(closed)) {}

    void Accept() { Close(true); }
    void Dismiss() { Close(false); }

    void Awake() override;
    void LateUpdate() override;

private:
    void Close(bool accepted);

    Closed closed; // Empty once it has been told.
};

// A new object that no scene load removes.
engine::Object& LastingObject(std::string name, const engine::Layout& layout);

} // namespace desktop
