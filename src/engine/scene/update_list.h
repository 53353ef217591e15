#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The live components that want one of the per-frame notices, in the order they were enabled.
class UpdateList {
public:
    UpdateList(int phase, void (Component::*notice)()) : phase(phase), notice(notice) {}

    void OnLiveChanged(Component& component) {
        if (!component.wantsPhase[phase]) return;
        int& place = component.placeInPhase[phase];
        if (component.live) {
            place = components.size();
            components.push_back(&component);
        } else {
            components[place] = nullptr; // A gap, since the list may be running.
        }
    }

    void Run() {
        CloseGaps();
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            if (components[i] && components[i]->started) (components[i]->*notice)();
        }
    }

private:
    void CloseGaps() {
        if (std::erase(components, nullptr) == 0) return;
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->placeInPhase[phase] = i;
    }

    int phase;
    void (Component::*notice)();
    std::vector<Component*> components;
};

} // namespace engine
