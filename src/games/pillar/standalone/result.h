#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Result::UI {

// Shows the last stand-alone game's result, and opens the next level after a clear of the newest.
class ResultScreenUI : public engine::Component {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Object> nextButton;
    engine::Ref<engine::Object> retryButton;

    void Start() override;
};

// Only the first press that leaves the screen counts.
class ResultScreenCallbacks : public engine::Component {
public:
    void moveToSelect();
    void replay();
    void nextLevel();
    void showRanking();

private:
    bool Claim();

    bool bTouch = true;
};

} // namespace Result::UI
