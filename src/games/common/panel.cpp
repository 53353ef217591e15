/*
 * Plays a panel's show and hide clips on frame time, and counts the running ones in a counter that
 * all panels share.
 */
#include "games/common/panel.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace games {

void CPanel::SetActive(bool active) {
    if (object->IsActiveSelf() == active) return;
    const std::optional<Clip>& clip = active ? show : hide;
    // A live panel with a hide clip stays active here; Update deactivates it when the clip ends.
    if (active || !clip || !object->IsActive()) object->SetActive(active);
    SetClip(clip && IsLive() ? &*clip : nullptr);
    if (active) Update();
}

void CPanel::Update() {
    if (!currentClip) return;
    time += engine::Time::frameSeconds;
    currentClip->pose(*object, std::min(time / currentClip->seconds, 1.f));
    if (time < currentClip->seconds) return;
    if (hide && currentClip == &*hide) object->SetActive(false);
    SetClip(nullptr);
}

void CPanel::SetClip(const Clip* clip) {
    // Starting adds 1, ending takes 1, and swapping clips or clearing twice adds 0.
    uiAnimation += (clip != nullptr) - (currentClip != nullptr);
    currentClip = clip;
    time = 0;
}

} // namespace games
