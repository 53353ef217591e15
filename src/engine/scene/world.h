#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

class Input;
class Scenes;
class Scheduler;
class Tweener;

// Everything is laid out for this stage. A taller window makes the stage taller; its width never changes.
inline constexpr Vec2 designStage{750, 1334};

// All that runs: the scene tree, time, routines, tweens and input. There is one at a time.
// Destroying it destroys every object and returns every engine::Static to its start value.
class World {
public:
    explicit World(std::uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    static World& Current();

    // Runs one frame of logic.
    void Step();

    // The platform's notices, passed on to every live component.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Emitted in each physics step, after the fixed updates.
    Signal<> physicsStep;
    // Emitted last in each frame, when the destroyed objects are gone.
    Signal<> frameEnded;

    Vec2 stageSize = designStage;
    Vec2 screenPixels = designStage;
    Rng random;
    // Set to ask whoever runs the world to quit after this frame.
    bool quitRequested = false;
    // Asked before a requested quit is carried out. False withdraws the request, and the world runs on.
    std::function<bool()> mayQuit;
    // Whoever runs the world asks this after each frame: whether a quit was requested and may be carried out.
    bool QuitAgreed();

    Object& Root();
    Scenes& GetScenes();
    Input& GetInput();
    Scheduler& Routines();
    Tweener& Tweens();

private:
    friend class Component;
    friend class Object;
    struct Parts;

    void OnLiveChanged(Component& component);
    void DestroyLater(Object& object);
    void DestroyLater(Component& component);
    void StartNewComponents();
    void StepPhysics();
    void FreeDestroyed();
    void TellDestroyed(Object& object);
    static void TellDestroyed(Component& component);
    template <typename Notice>
    void NotifyAll(Notice notice);

    std::unique_ptr<Parts> parts;
};

inline Vec2 StageSize() {
    return World::Current().stageSize;
}

// The shared generator. Looks must not draw from it, or a change of look would change how levels replay.
inline Rng& Random() {
    return World::Current().random;
}

// A new, active object at the top of the active scene.
Object& CreateObject(std::string name);

// These look at active objects only, in every scene.
Object* FindObject(std::string_view name);
std::vector<Object*> FindObjectsWithTag(std::string_view tag);

template <typename T>
T* FindComponent() {
    return World::Current().Root().GetInChildren<T>();
}

template <typename T>
std::vector<T*> FindComponents() {
    return World::Current().Root().GetAllInChildren<T>();
}

} // namespace engine
