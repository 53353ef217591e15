#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/templates.h"

namespace engine {

enum class LoadMode { Single, Additive };

// A scene on its way in. A routine can wait for it: `SceneLoad load = scenes.LoadAsync(name); co_await load;`.
class SceneLoad {
public:
    // From 0 to 1; 0.9 means ready, with only the showing left. An empty load is at 0 and counts as done.
    float Progress() const { return state ? state->progress : 0; }
    bool IsDone() const { return !state || state->finished; }
    std::shared_ptr<const Activity> AsActivity() const { return state; }

private:
    friend class Scenes;
    struct State : Activity {
        std::string name;
        LoadMode mode = LoadMode::Single;
        float progress = 0;
    };
    std::shared_ptr<State> state;
};

// The loaded scenes, each an object at the top of the world. Reached through World::GetScenes.
class Scenes {
public:
    explicit Scenes(Object& worldRoot) : worldRoot(worldRoot) {}

    void Register(std::string name, Layout layout);
    bool Has(std::string_view name) const { return layouts.contains(name); }
    std::vector<std::string> Names() const;

    // A single load replaces every loaded scene and becomes the active one. An unknown name is an error line.
    void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    void Unload(std::string_view name);

    // The root of a loaded scene, or null.
    Object* Find(std::string_view name) const;
    // The scene that new objects join.
    Object& Active();
    void SetActive(std::string_view name);

    // Moves the object out of its scene, to where no load removes it.
    void KeepAcrossLoads(Object& object);

    void AdvanceLoads();

private:
    Object& worldRoot;
    Ref<Object> kept;
    Ref<Object> active;
    std::map<std::string, Layout, std::less<>> layouts;
    std::deque<SceneLoad> loads;
};

} // namespace engine
