#pragma once

#include "engine/core/statics.h"
#include "engine/ui/image.h"

namespace QF::Logo {

// Shows the loading bar, and enters the main scene once the save is read.
class Logo : public engine::Component {
public:
    // While set, the logo waits. For a question that the player must answer first.
    static inline bool& held = engine::Static(false);

    explicit Logo(engine::Image& bar) : img(bar) {}

    void Start() override { StartRoutine(GoMain()); }
    void Update() override;

private:
    engine::Routine GoMain();

    engine::Ref<engine::Image> img;
};

// Plays the lobby's music for ten seconds and then enters the main scene.
class scIntro : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine GoMain();
};

// The title picture alone, on a layer of its own.
engine::Object& BuildTitleScenery(engine::Object& scene);

// The title picture with its loading bar, which is the answer. It stays for a moment after its scene has gone, and
// fades into the next.
engine::Image& BuildTitlePicture(engine::Object& scene);

} // namespace QF::Logo
