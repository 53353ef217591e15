#pragma once

#include <vector>

#include "games/common/level_controller.h"
#include "games/pinsweep/rules.h"

class PXObjectiveSetter;

namespace engine {
struct Finger;
}

namespace RB::Main {

class scBall;
class scMapcreator;

// Rondabel's controller: each swipe sends the ball to the next wall, and the level is cleared when no pin stands.
class rbMain : public games::LevelController {
public:
    static inline engine::Ref<rbMain> Inst;

    engine::Ref<engine::Object> gUiCamera; // The interface, hidden by the clear.
    engine::Ref<engine::Object> gClearEff;
    engine::Ref<engine::Object> gMap;
    engine::Ref<PXObjectiveSetter> objectiveSetter;
    engine::Ref<scMapcreator> mapcreator;
    engine::Ref<scBall> ball;
    std::vector<engine::Ref<engine::Object>> gTutoN; // Level 1's hints, one for each pin.

    int iClearCnt = 0; // Pins left.
    bool bStart = false;

    void StartLevel();
    void ReStartLevel();
    void ClearPin();
    void ShakeMap(DIR direction);
    void SkipSuccesed();

    bool IsPlaying() const override { return bStart; }
    int MovesUsed() const override { return _swapCount; }

    void Awake() override { Inst = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkipped() override { SkipSuccesed(); }
    void On_SwipeEnd(const engine::Finger& finger);
    bool BuildBoard();
    void ShowHint(int index);
    engine::Routine MapCreate();
    engine::Routine LevelClear();

    int iTutoIdx = 0;
    int _swapCount = 0;
};

} // namespace RB::Main
