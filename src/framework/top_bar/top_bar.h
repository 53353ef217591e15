#pragma once

#include <any>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/statics.h"
#include "engine/ui/image.h"
#include "global/enums.h"

// The skin button's icon: the look that pressing it would bring.
class scSkinBtn : public engine::Component {
public:
    engine::Ref<engine::Image> img;

    void ChangeSkin();
    void OnEnable() override { ChangeSkin(); }
};

// The home, retry, settings and skin buttons of a game screen.
class GameUIMgr : public engine::Component {
public:
    // The skin flag has been flipped and saved; the level is to start again with it.
    static inline auto& skinChanged = engine::Static<engine::Signal<>>();

    engine::Ref<scSkinBtn> skinbtn;
    engine::Ref<engine::Object> uiCamera; // Optional: a view that is to start afresh at every visit.

    // The data is the slide's record of the moves used.
    static void TouchHome(std::any data = {});
    static void TouchRetry(std::any data = {});
    static void TouchSetup();
    void TouchChangeSkin();

    void OnEnable() override { ResetCamera(); }

private:
    void ResetCamera();
};
