/*
 * Leads a new player through the touch hint. Start shows the finger and slows the obstacles unless
 * the save says the tutorial was seen; AddTouchPoints then adds up points until the hint is over
 * and records that in the save. A separate component gives its canvas the depth of the HUD's view.
 */
#include "games/pillar/endless/tutorial.h"

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "games/pillar/fused_object.h"
#include "games/pillar/saved_data.h"

namespace Tutorial {

// It has nothing to do in any frame; the touch control calls it.
void TutorialControl::Start() {
    object->SetActive(false);
    if (Data::SavedData::Instance().seenTutorial) return;
    tutorialFingerObject->SetActive(true);
    obstacleGenerator->setAsTutorialMode();
}

// With the default goal of 40, one call with 10 and thirty with 1 finish the hint. The flag is
// cleared at that point, so later calls change nothing.
void TutorialControl::AddTouchPoints(int points) {
    if (!isInTouchTutorial) return;
    touchPoints += points;
    if (touchPoints < pointsToSkipTouchTutorial) return;
    isInTouchTutorial = false;
    engine::RestartTweens(*tutorialFingerObject, "fade_anim");
    if (auto* fuse = tutorialFingerObject->Get<Game::FX::FusedObject>()) fuse->destroyIn(fuse->fuseTime);
    Data::SavedData::Instance().seenTutorial = true;
}

} // namespace Tutorial

namespace Common::Tuto {

void scFmpTuto::Start() {
    if (const engine::Object* hud = engine::FindObject(uiCameraName)) canvas->depth = hud->Get<engine::View>()->depth;
}

} // namespace Common::Tuto
