/*
 * Awake sets the globals before Start activates the game screen.
 */
#include "games/pinsweep/tools/map_tool.h"

#include "framework/framework.h"

void scRondabelMapTestInitializer::Awake() {
    PopupMgr::Inst = _popupMgr;
    GLOBAL::gameType = DEFINE::GAMETYPE::Rondabel;
}
