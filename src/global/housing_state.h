#pragma once

#include "engine/core/statics.h"
#include "global/app_tables.h"

// The mansion has 28 slots, and slot s shows theme iRoomNums[s]. Everything about a room's content goes by theme.
namespace QF::Global::GLOBAL {

// By slot.
inline auto& iRoomNums = engine::Static<Table<int, DEFINE::MAX_THEME>>(); // -1 while empty.
inline auto& iRoomType = engine::Static<Table<DEFINE::THEME_EDIT, DEFINE::MAX_THEME>>();
inline auto& arrRoomIdx = engine::Static<Table<int, DEFINE::MAX_THEME>>();

inline auto& bRoomOpened = engine::Static<DEFINE::ByTheme<bool>>();
inline auto& bRoomCompeled = engine::Static<DEFINE::ByTheme<bool>>(); // All ten slots are furnished.
inline int& iOpenRoomCnt = engine::Static(0);
inline int& iHaveRoomCnt = engine::Static(0);

inline int& iRoomPage = engine::Static(0);
inline int& iRoomPageBig = engine::Static(0); // 0 for slots 0 to 20, 1 for the rest.
inline auto& bRoomPageOpened = engine::Static<Table<bool, DEFINE::ROOM_PAGE_MAX>>();
inline int& iBgType = engine::Static(0);        // The time of day, 0 to 2.
inline bool& bNewHouse = engine::Static(false); // The housing world owes the new-house notice.

inline int& iSelectedTheme = engine::Static(0);
inline int& iSelectedRoomNum = engine::Static(0); // A slot.
inline int& iSelectFurnitureIdx = engine::Static(0);

// By theme, variant and furniture slot. Variant 0 is the base piece, always owned; 1 to 3 are A, B and C.
inline auto& bOpenedFurniture =
    engine::Static<DEFINE::ByTheme<Table<Table<bool, DEFINE::FURNITURE_SLOTS>, DEFINE::FURNITURE_VARIANTS>>>();
inline auto& iSelectedFurniture = engine::Static<DEFINE::ByTheme<Table<int, DEFINE::FURNITURE_SLOTS>>>();
inline auto& iFurnitureCnt = engine::Static<DEFINE::ByTheme<int>>();     // Pieces owned, up to 30.
inline auto& iFurnitureOpenCnt = engine::Static<DEFINE::ByTheme<int>>(); // Slots bought with coins, up to 10.
inline int& iHaveFurnitureCnt = engine::Static(0);
inline bool& bCashPurniture = engine::Static(false);
inline bool& bAdPurniture = engine::Static(false);
inline bool& bChangePurniture = engine::Static(false);

// What the item-get popup shows.
inline DEFINE::HOUSING_TYPE& showHousingType = engine::Static(DEFINE::HOUSING_TYPE::HOUSING_ROOM);
inline int& iShowHousingIdx = engine::Static(0);

// Animals. A selection of -1 means none.
inline auto& iAnimalCnt = engine::Static<DEFINE::ByTheme<int>>();
inline int& iHaveAnimalCnt = engine::Static(0);
inline auto& iSelectedPet = engine::Static<DEFINE::ByTheme<int>>();
inline auto& iSelectAnimalAcc = engine::Static<DEFINE::ByTheme<int>>();
inline auto& iSelectAnimalAccCnt = engine::Static<DEFINE::ByTheme<int>>();
inline auto& bBuyAcc = engine::Static<DEFINE::ByTheme<Table<bool, DEFINE::MAX_ACC>>>();
inline auto& iSelectAnimalMotion = engine::Static<DEFINE::ByTheme<int>>();
inline auto& iSelectAnimalMotionCnt = engine::Static<DEFINE::ByTheme<int>>();
inline auto& bBuyMotion = engine::Static<DEFINE::ByTheme<Table<bool, DEFINE::MAX_MOTION>>>();
inline int& iHaveAnimalAccCnt = engine::Static(0);
inline int& iHaveAnimalMotionCnt = engine::Static(0);
inline int& iPetPopupType = engine::Static(0);    // The wardrobe's tab.
inline bool& bShowAnimal = engine::Static(false); // A room was completed and its animal is yet to be introduced.

// The collection's marks on new things.
inline auto& bCollectionRoomShow = engine::Static<DEFINE::ByTheme<bool>>();
inline auto& bCollectionAnimalShow = engine::Static<DEFINE::ByTheme<bool>>();
inline int& iShowCnt = engine::Static(0);
inline int& iCollectionType = engine::Static(0); // 0 opens on the themes, anything else on the animals.
inline int& iSelectCollectionIdx = engine::Static(0);

// Of an earlier design; only saved and loaded.
inline int& iHousingLevel = engine::Static(0);
inline int& iPetLevel = engine::Static(0);
inline int& iFurnutureLevel = engine::Static(0);
inline auto& iHousingHave = engine::Static<Table<int, 3>>();
inline auto& iRoomIdx = engine::Static<Table<int, DEFINE::MAX_HOUSING_CNT + 1>>();
inline auto& iPetIdx = engine::Static<Table<int, DEFINE::MAX_HOUSING_CNT + 1>>();
inline auto& iFurnitureIdx = engine::Static<Table<int, DEFINE::MAX_HOUSING_CNT + 1>>();
inline auto& bOpenedPet = engine::Static<DEFINE::ByTheme<Table<bool, 2>>>();

} // namespace QF::Global::GLOBAL
