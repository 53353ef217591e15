#include "housing/tutorial/spotlight.h"

#include "housing/common/reveal.h"

namespace Common::Tuto {

using namespace engine;

bool Shield::Accepts(Vec2 stagePoint) const {
    if (lookingBehind) return false;
    lookingBehind = true;
    const auto* button = dynamic_cast<const Button*>(HitTest(stagePoint));
    lookingBehind = false;
    return !button || button->name != allowedName();
}

void Pointer::LateUpdate() {
    if (!target || !target->IsLive()) target = FindTarget();
    if (target) object->MoveTo(target->StageArea().Centre());
    for (Object* child : object->Children()) housing::Show(*child, static_cast<bool>(target));
}

Button* Pointer::FindTarget() const {
    for (Button* button : screen->GetAllInChildren<Button>()) {
        if (button->IsLive() && button->name == buttonName) return button;
    }
    return nullptr;
}

} // namespace Common::Tuto
