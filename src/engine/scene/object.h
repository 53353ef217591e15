#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Points of the parent's rectangle from which an object's position is measured.
namespace anchor {
inline constexpr Vec2 centre{0, 0}, top{0, 1}, bottom{0, -1}, left{-1, 0}, right{1, 0};
inline constexpr Vec2 topLeft{-1, 1}, topRight{1, 1}, bottomLeft{-1, -1}, bottomRight{1, -1};
} // namespace anchor

// Along a stretched axis, `size` is added to the parent's size. Stage takes the stage's size, whatever the parent.
enum class Stretch { None, Width, Height, Both, Stage };

// Where a new object sits in its parent: Child("Title", {.at = {0, -80}, .size = {400, 60}, .anchor = anchor::top}).
struct Place {
    Vec2 at{};
    Vec2 size{};
    Vec2 anchor{};
    Stretch stretch = Stretch::None;
};

inline constexpr Place fillParent{.stretch = Stretch::Both};
inline constexpr Place fillStage{.stretch = Stretch::Stage};

// A node of the scene tree: a transform, a rectangle centred on it, components and children. Its parent owns it.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    Vec3 position{};
    Vec3 rotation{}; // Degrees; turned about z, then x, then y.
    Vec3 scale{1};

    Vec2 size{};
    Vec2 anchor{};
    Stretch stretch = Stretch::None;

    float opacity = 1;      // Multiplies down the tree.
    int order = 0;          // Adds down the tree; within one view a higher order is in front.
    bool billboard = false; // Under a camera: faces it, and is sorted as one piece with its descendants.
    bool clips = false;     // Descendants show, and can be touched, only inside its rectangle.

    // Components. One added to an active object is woken and enabled inside this call.
    template <typename T, typename... Args>
    T& Add(Args&&... args);
    template <typename T>
    T* Get() const;
    // These three look at this object too. The two that look down pass over hidden objects unless asked.
    template <typename T>
    T* GetInParents() const;
    template <typename T>
    T* GetInChildren(bool hiddenToo = false) const;
    template <typename T>
    std::vector<T*> GetAllInChildren(bool hiddenToo = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The tree. A destroyed child stays listed, hidden, until the end of the frame.
    Object& Child(std::string childName, const Place& place = {});
    Object& HiddenChild(std::string childName, const Place& place = {});
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    // The first descendant of that name, depth first.
    Object* Find(std::string_view wanted, bool hiddenToo = true) const;
    void SetParent(Object& newParent, bool keepWorldPlace = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Takes effect at once, notices and all.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    // Active, and so are all its ancestors.
    bool IsActive() const { return active; }

    // Hides it now, which ends its routines, tweens and subscriptions, and frees it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    void SetPlace(const Place& place);
    void MoveTo(Vec2 point) { position = Vec3(point, position.z); }
    void SetScale(float uniform) { scale = Vec3(uniform); }
    Vec2 Size() const;
    Rect Bounds() const { return Rect::Around({}, Size()); }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
    Vec3 WorldPosition() const { return ToWorld({}); }
    void SetWorldPosition(Vec3 world);
    // The sum of the turns about z, and the product of the scales, of itself and its ancestors.
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    Vec3 WorldScale() const;

private:
    friend class World;
    Object() = default;
    ~Object() override;

    template <typename T, typename Visit>
    bool VisitComponents(bool hiddenToo, Visit&& visit) const;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void MarkDestroyed();
    Vec3 AnchorOffset() const;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
};

template <typename T, typename... Args>
T& Object::Add(Args&&... args) {
    // Only components that override an update are visited each frame, so idle objects cost nothing.
    using Inherited = void (Component::*)();
    T* component = new T(std::forward<Args>(args)...);
    static_cast<Component*>(component)->wantsPhase = {
        !requires {requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
}
, !requires {
    requires std::is_same_v<decltype(&T::Update), Inherited>;
}
, !requires {
    requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
}
,
}; // namespace engine
Attach(std::unique_ptr<Component>(component));
return *component;
}

template <typename T>
T* Object::Get() const {
    for (const auto& component : components) {
        if (component->IsDestroyed() && !destroyed) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <typename T>
T* Object::GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
}

// Stops, and answers true, as soon as `visit` does.
template <typename T, typename Visit>
bool Object::VisitComponents(bool hiddenToo, Visit&& visit) const {
    for (const auto& component : components) {
        T* found = dynamic_cast<T*>(component.get());
        if (found && !component->IsDestroyed() && visit(found)) return true;
    }
    for (const Object* child : children) {
        if ((hiddenToo || child->activeSelf) && child->VisitComponents<T>(hiddenToo, visit)) return true;
    }
    return false;
}

template <typename T>
T* Object::GetInChildren(bool hiddenToo) const {
    T* first = nullptr;
    VisitComponents<T>(hiddenToo, [&first](T* found) { return (first = found) != nullptr; });
    return first;
}

template <typename T>
std::vector<T*> Object::GetAllInChildren(bool hiddenToo) const {
    std::vector<T*> all;
    VisitComponents<T>(hiddenToo, [&all](T* found) {
        all.push_back(found);
        return false;
    });
    return all;
}

} // namespace engine
