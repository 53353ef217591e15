/*
 * Shows the foe's picture, the passes and the keys held, as the controller reports them. Key icons
 * hang on the rack and are also listed in heldKeys, which gives them their places.
 */
#include "games/chase/hud.h"

#include "framework/kit/kit.h"
#include "framework/sound/sound_manager.h"
#include "games/chase/piece_layout.h"

namespace Game::Chaser {

const char* FoeArt(bool skin) {
    return skin ? "chase/foe_skin" : "chase/foe";
}

void ChaseHud::BeginLevel(bool skin, int passes) {
    foeIcon->SetArt(FoeArt(skin));
    passButton->object->SetActive(passes > 0);
}

void ChaseHud::ShowPasses(int left) {
    passCount->SetText(std::to_string(left));
    passButton->interactable = left > 0;
    passButton->object->opacity = left > 0 ? 1 : 0.55f;
}

void ChaseHud::ShowKeyTaken(const ObsKey& key) {
    constexpr float pitch = 88, seconds = 0.6f;
    QF::Manager::SoundMgr::SFX("get");
    Object& held = *kit::Icon(*keyRack, "ui/glow", {.size = {130, 130}}).object;
    kit::Icon(held, KeyArt(key.index), {.size = {84, 84}});
    // Starts the icon where the key lies on the board, so the key must still exist when this is
    // called.
    held.SetWorldPosition(key.object->ToWorld({0, 45, 0}));
    heldKeys.emplace_back(held);

    // Centres the row: three keys have their middle at 1 and go to -88, 0 and 88.
    const float middle = (heldKeys.size() - 1) / 2.f;
    for (std::size_t i = 0; i < heldKeys.size(); ++i)
        engine::TweenMove(*heldKeys[i], {(i - middle) * pitch, 0, 0}, seconds).With(engine::Ease::InOutCubic);
    engine::PunchScale(held, 0.4f, seconds, {.vibrato = 3});
}

void ChaseHud::ClearKeys() {
    keyRack->DestroyChildren();
    heldKeys.clear();
}

} // namespace Game::Chaser
