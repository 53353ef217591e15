/*
 * Drives a pillar up and down, one physics step at a time. A touch sets a flag and a countdown in
 * steps; onFixedUpdate moves the sway on, picks the speed from the flag, keeps it within the
 * pillar's band and then counts the touch down.
 */
#include "games/pillar/pillar_control.h"

#include <cmath>

#include "engine/scene/time.h"
#include "global/global.h"

using engine::Time::physicsSeconds;

void PipeHandler::Init(float yPos, bool isRedPipe) {
    redPipe->SetActive(isRedPipe);
    greenPipe->SetActive(!isRedPipe);
    object->position = {0, yPos, 0};
}

void PipeHandler::Reset() {
    redPipe->SetActive(false);
    greenPipe->SetActive(false);
    object->position = {};
}

namespace Game {

void PillarControl::onTouchInput() {
    isTouching = true;
    touchSustain = touchFadeoutDuration;
}

void PillarControl::onFixedUpdate() {
    setFluctuation();
    // A touch selects the lower velocity and no touch the upper one; invertControl swaps the two.
    const engine::Vec2 drive = isTouching != invertControl ? lowerVelocity : upperVelocity;
    const pillar::HeightRange band{getMinPillarLimit(), getMaxPillarLimit()};
    pillarRigidbody->velocity = {drive.x, pillar::SpeedWithinBand(object->position.y, drive.y, band, physicsSeconds)};
    // With a countdown of 3, a single touch drives three steps. Further touches refill it, so a
    // steady hold does not lapse.
    if (isTouching && --touchSustain <= 0) isTouching = false;
}

void PillarControl::setFluctuation() {
    // Wrapping at the period keeps the phase small however long play lasts. A quarter of the way
    // through, the sway is at its full pillarMaxFluctuation.
    fluctuationValue = std::fmod(fluctuationValue + physicsSeconds, fluctuationPeriod);
    currentPillarFluctuation = pillarMaxFluctuation * std::sin(fluctuationValue * engine::pi * 2 / fluctuationPeriod);
}

void PillarControl::setRevers() {
    invertControl = GLOBAL::bRevers;
}

void PillarControl::setFirstPosition() {
    // The end of the band towards which an untouched pillar drives: the top, or the bottom when
    // control is inverted.
    object->position.y = invertControl ? getMinPillarLimit() : getMaxPillarLimit();
    pillarRigidbody->Stop();
}

void PillarControl::SetPipe() {
    // The red pipe is for a pillar whose two limits are equal.
    pipeHandler->Init(lowerPillarLimit, upperPillarLimit == lowerPillarLimit);
}

void PillarControl::Reset() {
    pipeHandler->Reset();
    invertControl = isTouching = false;
    object->position.y = 0;
    RestartSway();
}

void PillarControl::RestartSway() {
    fluctuationValue = fluctuationTimeOffset;
    currentPillarFluctuation = 0;
}

float PillarControl::NextHeight() const {
    // Holds for the coming step only once onFixedUpdate has set that step's speed.
    return object->position.y + pillarRigidbody->velocity.y * physicsSeconds;
}

} // namespace Game
