/*
 * Keeps layouts by name and builds scenes from them as objects directly under the world root. Load
 * builds at once; LoadAsync only queues, and AdvanceLoads later passes the front entry to Load.
 * The active scene and the holder of kept objects are Refs, tested before use and replaced when no
 * longer alive.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float readyProgress = 0.9f;

} // namespace

void Scenes::Register(std::string name, Layout layout) {
    layouts.insert_or_assign(std::move(name), std::move(layout));
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, layout] : layouts) names.push_back(name);
    return names;
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    const auto layout = layouts.find(name);
    if (layout == layouts.end()) return LogError("{}: there is no such scene", name);
    if (mode == LoadMode::Single) {
        // A copy, since notices sent by Destroy may change the root's children. Replaced scenes
        // stay listed until the end of the frame, which is why Find skips destroyed ones.
        for (Object* scene : std::vector(worldRoot.Children())) {
            if (kept != scene) scene->Destroy();
        }
    }
    Object& scene = worldRoot.HiddenChild(std::string(name), fillStage);
    // Set before the layout runs, so that CreateObject called from it puts objects into the new
    // scene.
    if (mode == LoadMode::Single) active = scene;
    layout->second(scene);
    scene.SetActive(true);
}

SceneLoad Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    SceneLoad load;
    load.state = std::make_shared<SceneLoad::State>();
    load.state->name = name;
    load.state->mode = mode;
    loads.push_back(load);
    return load;
}

// A scene is built in one go, so a load is one frame of showing that it is ready and one of building.
void Scenes::AdvanceLoads() {
    if (loads.empty()) return;
    const auto load = loads.front().state;
    // Only the front load moves: of two queued together, the first is done on the second call and
    // the second on the fourth.
    if (load->progress < readyProgress) {
        load->progress = readyProgress;
        return;
    }
    loads.pop_front();
    Load(load->name, load->mode);
    load->progress = 1;
    // Also reached when the name is unknown, so a waiting routine is not held up for ever.
    load->finished = true;
}

void Scenes::Unload(std::string_view name) {
    if (Object* scene = Find(name)) scene->Destroy();
}

Object* Scenes::Find(std::string_view name) const {
    for (Object* scene : worldRoot.Children()) {
        if (scene->name == name && !scene->IsDestroyed()) return scene;
    }
    return nullptr;
}

Object& Scenes::Active() {
    for (Object* scene : worldRoot.Children()) {
        // Tested again for each scene, so the choice stays with the first one that counts as
        // alive.
        if (!active.Alive() && kept != scene) active = scene;
    }
    if (!active.Alive()) active = worldRoot.Child("Untitled", fillStage);
    return *active;
}

void Scenes::SetActive(std::string_view name) {
    if (Object* scene = Find(name)) active = scene;
}

void Scenes::KeepAcrossLoads(Object& object) {
    if (!kept.Alive()) {
        kept = worldRoot.Child("Kept", fillStage);
        kept->SetSiblingIndex(0); // First in, last out: what is kept serves the scenes until they are gone.
    }
    // Keeps its local place, not its world place.
    object.SetParent(*kept);
}

} // namespace engine
