/*
 * Keeps the scene tree: making, finding, moving, hiding and destroying objects. An object's active
 * flag is derived from its own switch, its destroyed mark and its parent's flag. RefreshActive
 * recomputes it down the subtree after a change and then lets the affected components send their
 * notices. Destruction here only marks and hides; the memory stays until the World frees it.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/world.h"

namespace engine {

Object::~Object() {
    for (Object* child : children) delete child;
}

Object& Object::Child(std::string childName, const Place& place) {
    Object& child = HiddenChild(std::move(childName), place);
    child.SetActive(true);
    return child;
}

Object& Object::HiddenChild(std::string childName, const Place& place) {
    Object* child = new Object;
    child->name = std::move(childName);
    child->parent = this;
    // Starts switched off, so components added to it sleep until SetActive. A child of a destroyed
    // object takes over the mark and never wakes.
    child->activeSelf = false;
    child->destroyed = destroyed;
    child->SetPlace(place);
    children.push_back(child);
    return *child;
}

Object* Object::Find(std::string_view wanted, bool hiddenToo) const {
    for (Object* child : children) {
        // Skipping a child skips its whole subtree.
        if (child->destroyed || !(hiddenToo || child->activeSelf)) continue;
        if (child->name == wanted) return child;
        if (Object* found = child->Find(wanted, hiddenToo)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object& newParent, bool keepWorldPlace) {
    assert(parent && &newParent != this);
    if (destroyed || parent == &newParent) return;
    // The world place has to be read while the old parent still applies.
    const Vec3 worldPosition = keepWorldPlace ? WorldPosition() : Vec3();
    const float worldAngle = WorldAngle();
    const Vec3 worldScale = WorldScale();
    std::erase(parent->children, this);
    parent = &newParent;
    newParent.children.push_back(this);
    if (keepWorldPlace) {
        SetWorldPosition(worldPosition);
        SetWorldAngle(worldAngle);
        const Vec3 above = newParent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 under a parent of world scale 4 becomes 0.5. On an axis where the
            // parent is scaled to 0 no factor would do, so the old one stays.
            if (above[axis] != 0) scale[axis] = worldScale[axis] / above[axis];
        }
    }
    newParent.destroyed ? Destroy() : RefreshActive();
}

int Object::SiblingIndex() const {
    return std::ranges::find(parent->children, this) - parent->children.begin();
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D. Larger
    // values are clamped to the end, which BringToFront relies on.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

void Object::BringToFront() {
    SetSiblingIndex(parent->children.size());
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

// The whole subtree changes state before anyone is told, so a parent's Awake already sees its children active.
void Object::RefreshActive() {
    std::vector<Component*> affected;
    const auto spread = [&affected](const auto& self, Object& object) -> void {
        const bool now = object.activeSelf && !object.destroyed && object.parent->active;
        // Below an object whose state stays the same nothing changes either, so the walk ends
        // here.
        if (object.active == now) return;
        object.active = now;
        for (const auto& component : object.components) affected.push_back(component.get());
        for (Object* child : object.children) self(self, *child);
    };
    spread(spread, *this);
    for (Component* component : affected) component->Refresh();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    // Both fields must be set before Refresh reads them; on a destroyed object the component is
    // never woken.
    added.destroyed = destroyed;
    added.Refresh();
}

void Object::Destroy() {
    if (destroyed) return;
    MarkDestroyed();
    RefreshActive();
    World::Current().DestroyLater(*this);
}

void Object::MarkDestroyed() {
    destroyed = true;
    for (const auto& component : components) {
        component->destroyed = true;
        // Needed apart from RefreshActive, which stops at an object that is already hidden and
        // would leave its scheduled routines running.
        component->StopRoutines();
    }
    for (Object* child : children) child->MarkDestroyed();
}

void Object::DestroyChildren() {
    // A copy, because notices sent during Destroy may add or move children.
    for (Object* child : std::vector(children)) child->Destroy();
}

} // namespace engine
