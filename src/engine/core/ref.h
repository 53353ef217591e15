#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// Anything that a Ref can point to and that can own a subscription or a tween: objects, components, services.
// Game thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // True from the request to destroy it; its memory lasts until the end of that frame.
    bool IsDestroyed() const { return destroyed; }

protected:
    bool destroyed = false;

private:
    friend class Handle;
    std::uint32_t slot;
};

namespace detail {
extern std::uint32_t* generations; // By slot; raised when the slot's entity is freed.
[[noreturn]] void FailOnNullRef();
} // namespace detail

// A slot and its generation: knows whether the entity that it was made from still exists.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Entity* entity)
        : entity(const_cast<Entity*>(entity)),
          slot(entity ? entity->slot : 0),
          generation(entity ? detail::generations[slot] : 0) {}

    Entity* Get() const { return entity && detail::generations[slot] == generation ? entity : nullptr; }

    // Exists, and has not been asked to go.
    bool Alive() const { return Get() && !entity->IsDestroyed(); }

private:
    Entity* entity = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// A pointer that reads as null once its target is gone. T may be incomplete where a Ref is only declared.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target) {}
    Ref(T& target) : Ref(&target) {}
    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return handle.Get() ? target : nullptr; }
    bool Alive() const { return handle.Alive(); }
    explicit operator bool() const { return handle.Get() != nullptr; }
    T* operator->() const {
        if (!handle.Get()) detail::FailOnNullRef();
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Handle handle;
};

} // namespace engine
