#pragma once

#include "framework/framework.h"
#include "games/untangle/interfaces.h"

namespace Knotwhirl {

// Gives selecting and swapping their sounds, for the game and the editor's test play alike.
inline void ConnectSounds(IKnotwhirlGameManager& rules, const engine::Entity& owner) {
    rules.PointSelectedEvent.Connect(owner, [](Game::IPoint&, bool selected) {
        SoundMgr::SFX(selected ? SOUND::KNOTWHIRL_SELECT : SOUND::KNOTWHIRL_DESELECT);
    });
    rules.PointSwappedEvent.Connect(owner, [] { SoundMgr::SFX(SOUND::KNOTWHIRL_SWAP); });
}

} // namespace Knotwhirl
