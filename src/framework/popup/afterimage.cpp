#include "framework/popup/afterimage.h"

#include "engine/render/drawable.h"
#include "engine/render/view.h"
#include "engine/tween/tween.h"

namespace Common::Popup {
namespace {

using engine::Object;

constexpr float seconds = 0.1f;

// Nothing may be left that could still call the popup or be mistaken for a part of it.
void KeepOnlyPictures(Object& object) {
    object.name.clear();
    engine::KillTweens(object);
    for (const auto& component : object.Components()) {
        engine::KillTweens(*component);
        component->StopRoutines();
        if (!dynamic_cast<engine::Drawable*>(component.get()) && !dynamic_cast<engine::View*>(component.get()))
            component->Remove();
    }
    for (Object* child : object.Children()) KeepOnlyPictures(*child);
}

class Afterimage : public engine::Component {
public:
    // The closing popup's handler runs on after it has closed, and may have started more.
    void Start() override {
        for (Object* child : object->Children()) KeepOnlyPictures(*child);
    }
    void OnDisable() override { object->Destroy(); }
};

} // namespace

void LeaveAfterimage(Object& popup) {
    if (!popup.IsActive()) return;
    Object& image =
        popup.Parent()->Child("Afterimage", {.at = popup.position, .size = popup.size, .stretch = popup.stretch});
    image.scale = popup.scale;
    image.opacity = popup.opacity;
    for (Object* child : std::vector(popup.Children())) {
        if (child->IsDestroyed()) continue;
        KeepOnlyPictures(*child);
        child->SetParent(image);
    }
    image.Add<Afterimage>();
    engine::TweenScale(image, image.scale * 0.85f, seconds).Unscaled();
    engine::TweenFade(image, 0, seconds).With(engine::Ease::InQuad).Unscaled().OnComplete([&image] {
        image.Destroy();
    });
}

} // namespace Common::Popup
