#pragma once

#include <functional>
#include <optional>

#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace games {

// A part of a tool screen that comes and goes with an animation, which runs even while game time stands still.
class CPanel : public engine::Component {
public:
    struct Clip {
        float seconds = 0.2f;
        std::function<void(engine::Object& panel, float t)> pose; // t runs from 0 to 1.
    };

    // How many panel animations are running. Level buttons and page switches wait for 0.
    static inline int& uiAnimation = engine::Static(0);

    std::optional<Clip> show;
    std::optional<Clip> hide;

    void SetActive(bool active);

    void Update() override;
    void OnDisable() override { SetClip(nullptr); }

private:
    void SetClip(const Clip* clip);

    const Clip* currentClip = nullptr;
    float time = 0;
};

} // namespace games
