/*
 * Owns the scene tree and the systems around it, and drives them one fixed frame at a time through
 * Step. Components report changes of liveness to OnLiveChanged, which feeds the update lists and
 * the queue for Start. Destroyed objects and components wait in two lists until FreeDestroyed, so
 * pointers to them hold for the rest of the frame. One World exists at a time, and the Time
 * functions read a clock that its constructor resets.
 */
#include "engine/scene/world.h"

#include <cassert>

#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/update_list.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

// A frame is five ticks and a physics step six, so the two clocks never drift by rounding.
constexpr double ticksPerFrame = 5;
// A tick is 1/300 of a second: 5/300 is 1/60, and 6/300 is 0.02.
constexpr double ticksPerPhysicsStep = 6;

struct Clock {
    std::int64_t frame = 0;
    double scaled = 0;
    double physicsTicks = 0;
    float scale = 1;
    bool suspended = false;

    float Rate() const { return suspended ? 0 : scale; }
};

World* current = nullptr;
Clock clock;

} // namespace

struct World::Parts {
    explicit Parts(Object* root) : root(root), scenes(*root) {}

    Object* root;
    Scenes scenes;
    Input input;
    Scheduler routines;
    Tweener tweens;
    UpdateList fixedUpdates{Component::fixedUpdate, &Component::FixedUpdate};
    UpdateList updates{Component::update, &Component::Update};
    UpdateList lateUpdates{Component::lateUpdate, &Component::LateUpdate};
    // These lists hold Refs because an entry may be freed before its turn comes.
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

World::World(std::uint64_t seed) : random(seed) {
    assert(!current);
    current = this;
    clock = {};
    Object* root = new Object;
    // Set directly, because RefreshActive would look at a parent, which the root does not have.
    root->active = true;
    root->stretch = Stretch::Stage;
    parts = std::make_unique<Parts>(root);
}

World::~World() {
    // Farewells may make objects of their own, so go on until nothing is left.
    while (!parts->root->children.empty()) {
        // Last scene first, so the holder of kept objects, placed at index 0, goes last. It is a
        // copy because farewells may change the list.
        for (Object* scene : std::vector(parts->root->children.rbegin(), parts->root->children.rend())) {
            scene->Destroy();
        }
        FreeDestroyed();
    }
    delete parts->root;
    parts.reset();
    ResetStatics();
    // Cleared last, since notices sent during the teardown still call World::Current.
    current = nullptr;
}

World& World::Current() {
    assert(current);
    return *current;
}

Object& World::Root() {
    return *parts->root;
}
Scenes& World::GetScenes() {
    return parts->scenes;
}
Input& World::GetInput() {
    return parts->input;
}
Scheduler& World::Routines() {
    return parts->routines;
}
Tweener& World::Tweens() {
    return parts->tweens;
}

void World::Step() {
    ++clock.frame;
    clock.scaled += Time::Delta();
    parts->scenes.AdvanceLoads();
    // Runs before input and updates, so components from a scene just loaded get Start first.
    StartNewComponents();
    parts->input.Dispatch();
    StepPhysics();
    parts->updates.Run();
    parts->routines.AfterUpdate();
    parts->tweens.Advance();
    // A second round, so that what was enabled during the updates is started in time for
    // LateUpdate of the same frame.
    StartNewComponents();
    parts->lateUpdates.Run();
    parts->routines.AtEndOfFrame();
    FreeDestroyed();
    frameEnded.Emit();
}

void World::StepPhysics() {
    // At rate 1 the first frame holds 5 ticks and makes no step; the second reaches 10, makes one
    // and keeps 4. Six frames make five steps. At rate 0 nothing is added.
    clock.physicsTicks += ticksPerFrame * clock.Rate();
    while (clock.physicsTicks >= ticksPerPhysicsStep) {
        clock.physicsTicks -= ticksPerPhysicsStep;
        parts->fixedUpdates.Run();
        physicsStep.Emit();
        parts->routines.AfterPhysicsStep();
    }
}

void World::OnLiveChanged(Component& component) {
    for (UpdateList* list : {&parts->fixedUpdates, &parts->updates, &parts->lateUpdates}) {
        list->OnLiveChanged(component);
    }
    if (component.live && !component.started) parts->unstarted.push_back(component);
}

void World::StartNewComponents() {
    // A Start may enable further components, which are then started in this same call.
    while (!parts->unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(parts->unstarted, {})) {
            // A component switched off and on before its Start is listed twice, and the second
            // entry is skipped. One that is off now is dropped, and OnLiveChanged lists it again
            // when it comes back.
            if (!component || !component->live || component->started) continue;
            // Set before the call, so a Start that switches its own component off and on does not
            // queue it again.
            component->started = true;
            component->Start();
        }
    }
}

void World::DestroyLater(Object& object) {
    parts->doomedObjects.push_back(object);
}

void World::DestroyLater(Component& component) {
    parts->doomedComponents.push_back(component);
}

void World::TellDestroyed(Component& component) {
    // Clearing the flag gives one farewell to a component doomed both alone and with its object,
    // and none to one that never woke.
    if (std::exchange(component.woken, false)) component.OnDestroy();
}

void World::TellDestroyed(Object& object) {
    // By index with the size read each time, because a farewell may add components or children and
    // move the storage.
    for (std::size_t i = 0; i < object.components.size(); ++i) TellDestroyed(*object.components[i]);
    for (std::size_t i = 0; i < object.children.size(); ++i) TellDestroyed(*object.children[i]);
}

// Everyone is told before anyone is freed, so a farewell can still reach the others that go with it.
void World::FreeDestroyed() {
    auto& objects = parts->doomedObjects;
    auto& components = parts->doomedComponents;
    // Farewells may doom more, so both lists are read until neither has anything new.
    for (std::size_t o = 0, c = 0; o < objects.size() || c < components.size();) {
        o < objects.size() ? TellDestroyed(*objects[o++]) : TellDestroyed(*components[c++]);
    }
    for (const Ref<Component>& component : std::exchange(components, {})) {
        // Removed components go before the objects, while the `object` pointer they are reached
        // through is still valid.
        std::erase_if(component->object->components, [gone = component.Get()](auto& own) { return own.get() == gone; });
    }
    for (const Ref<Object>& object : std::exchange(objects, {})) {
        if (!object) continue; // Went with an ancestor.
        // Taken off the parent's list first, or a parent freed later would delete it a second
        // time.
        std::erase(object->parent->children, object.Get());
        delete object.Get();
    }
}

template <typename Notice>
void World::NotifyAll(Notice notice) {
    for (Component* component : Root().GetAllInChildren<Component>()) {
        // Tested at its turn, because an earlier notice may have switched this component off.
        if (component->live) notice(*component);
    }
}

void World::NotifyFocus(bool focused) {
    // Fingers are released before components hear that the focus is gone.
    if (!focused) parts->input.ReleaseAllFingers();
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnPause(paused); });
}

bool World::QuitAgreed() {
    // A refusal withdraws the request, so quitting has to be requested anew. Without `mayQuit` a
    // request stands.
    if (quitRequested && mayQuit && !mayQuit()) quitRequested = false;
    return quitRequested;
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

Object& CreateObject(std::string name) {
    return World::Current().GetScenes().Active().Child(std::move(name));
}

Object* FindObject(std::string_view name) {
    return World::Current().Root().Find(name, false);
}

std::vector<Object*> FindObjectsWithTag(std::string_view tag) {
    std::vector<Object*> found;
    const auto search = [&](const auto& self, Object& object) -> void {
        // Nothing below an inactive object is active, so the search can turn back here.
        if (!object.IsActive()) return;
        if (object.tag == tag) found.push_back(&object);
        for (Object* child : object.Children()) self(self, *child);
    };
    search(search, World::Current().Root());
    return found;
}

float Time::Delta() {
    // At scale 0.5 this is 1/120 of a second, and while suspended 0.
    return frameSeconds * clock.Rate();
}
double Time::Scaled() {
    return clock.scaled;
}
double Time::Unscaled() {
    // Taken from the frame count, so scale and suspension do not touch it and no rounding adds up:
    // frame 90 is 1.5.
    return clock.frame / 60.0;
}
std::int64_t Time::Frame() {
    return clock.frame;
}
float Time::Scale() {
    return clock.scale;
}
void Time::SetScale(float scale) {
    clock.scale = scale;
}
bool Time::IsSuspended() {
    return clock.suspended;
}
void Time::SetSuspended(bool suspended) {
    clock.suspended = suspended;
}
void Time::RestartPhysicsClock() {
    // At rate 1 the next physics step then falls in the second frame from here.
    clock.physicsTicks = 0;
}
float Time::PhysicsBlend() {
    // After StepPhysics fewer than 6 ticks are left, so the result stays below 1: 3 ticks give
    // 0.5.
    return clock.physicsTicks / ticksPerPhysicsStep;
}

} // namespace engine
