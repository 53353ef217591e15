#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/object.h"

namespace Common::Tuto {

// Leads a new player through the first room, two purchases and three Rondabel levels. The step is
// GLOBAL::iNewTutoIdx; the control that a step points at advances it.
class scTutoMgr : public engine::Component {
public:
    static constexpr int lastStep = 17;
    static inline engine::Ref<scTutoMgr> Inst;

    std::vector<engine::Ref<engine::Object>> gTuto; // The overlays, by step.

    void NextTuto();
    void TouchSelectFurniture(int index);
    void ActiveTuto();

    void Awake() override;
    void OnEnable() override { ActiveTuto(); }

private:
    void GoToStep(int step);
    void PlayLevel(int index);
    void GoGame();
    void Finish();
    engine::Routine ShowHand();
};

// Advances the tutorial if it is running and at one of these steps.
bool AdvanceAt(std::initializer_list<int> steps);

// The step at which an interrupted tutorial goes on; past `lastStep` when it is as good as finished.
int ResumeStep(int step, bool hasCoins);

void AddTutorial(engine::Object& lobby);

} // namespace Common::Tuto
