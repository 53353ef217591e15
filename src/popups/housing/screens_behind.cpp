/*
 * Tells the wardrobe and the catalogue which scene they lie over, and brings the figures of that
 * scene up to date. The lobby's balances are set in either case, but the collection's manager is
 * used only while its scene is current.
 */
#include "popups/housing/screens_behind.h"

#include "framework/framework.h"
#include "housing/collection/collection_screen.h"
#include "housing/lobby/lobby_screen.h"

namespace Common::Popup {

bool IsOverLobby() {
    return SceneHandler::Inst->CurrentScene == DEFINE::SCENE::NEW_LOBBY;
}

void RefreshScreensBehind() {
    NewLobby::scLobby::Inst->SetBalances();
    if (SceneHandler::Inst->CurrentScene != DEFINE::SCENE::COLLECTION) return;
    auto& collection = *Collection::scCollectionMgr::Inst;
    collection.SetBalances();
    collection.CalculateCollection();
    collection.SetFurnitureCnt();
    collection.SetAnimalCnt();
}

} // namespace Common::Popup
