#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/chase/obstacles.h"

namespace Game::Chaser {

// "chase/foe", or its twin of the other skin.
const char* FoeArt(bool skin);

// What Pellimor shows beside the top bar's numbers: the pass button and the keys that the player holds.
class ChaseHud : public engine::Component {
public:
    Ref<engine::Image> foeIcon;
    Ref<engine::Button> passButton;
    Ref<engine::Text> passCount;
    Ref<Object> keyRack;

    // Only a level that grants passes has the button.
    void BeginLevel(bool skin, int passes);
    void ShowPasses(int left);

    // The key flies from the board to the rack.
    void ShowKeyTaken(const ObsKey& key);
    void ClearKeys();

private:
    std::vector<Ref<Object>> heldKeys;
};

} // namespace Game::Chaser
