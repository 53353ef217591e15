#pragma once

#include "framework/framework.h"
#include "housing/rules/house_plan.h"

// Saves in which the slow part of the game is already done. The lobby shows them after a restart.
namespace drive {

// Puts the theme in a slot, unless it has one, with its first pieces bought up to variant B or C. All ten complete
// the room and bring its animal.
inline void SaveRoom(int theme, int slot, int pieces, housing::Variant upTo = housing::variantB) {
    if (housing::SlotOfTheme(theme) < 0) {
        GLOBAL::iRoomNums[slot] = theme;
        GLOBAL::iRoomType[slot] = DEFINE::THEME_EDIT::THEME_BTN_EDIT;
        GLOBAL::iHaveRoomCnt = ++GLOBAL::iOpenRoomCnt;
    }
    for (int piece = 0; piece < pieces; ++piece) {
        for (int variant = housing::variantA; variant <= upTo; ++variant) {
            GLOBAL::bOpenedFurniture[theme][variant][piece] = true;
        }
        GLOBAL::iSelectedFurniture[theme][piece] = upTo == housing::variantC ? 1 + (theme + piece) % 3 : 1;
    }
    GLOBAL::iFurnitureOpenCnt[theme] = pieces;
    GLOBAL::iHaveFurnitureCnt += GLOBAL::iFurnitureCnt[theme] = pieces * upTo;
    if (pieces == DEFINE::FURNITURE_SLOTS) {
        GLOBAL::bRoomCompeled[theme] = true;
        GLOBAL::iSelectedPet[theme] = 0;
        GLOBAL::iHaveAnimalCnt += GLOBAL::iAnimalCnt[theme] = 1;
    }
    DataMgr::Inst->SaveRoomData(slot);
    DataMgr::Inst->SaveRoomData(theme);
    DataMgr::Inst->SaveFurnitureData(theme);
    DataMgr::Inst->SaveAnimalData(theme);
}

// Completes the themes below that number. The bedroom, theme 1, keeps slot 0; the bathroom takes slot 1.
inline void SaveCompleteRooms(int count, housing::Variant upTo = housing::variantB) {
    for (int theme = 0; theme < count; ++theme)
        SaveRoom(theme, theme < 2 ? 1 - theme : theme, DEFINE::FURNITURE_SLOTS, upTo);
}

} // namespace drive
