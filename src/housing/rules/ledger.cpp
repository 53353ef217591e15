/*
 * Books purchases and rewards into the global state: balances, ownership, counters, stars and
 * achievement reports. The furniture and animal functions test ownership before they touch
 * anything, so a repeated call neither charges nor counts twice. Balances are lowered without a
 * check.
 */
#include "housing/rules/ledger.h"

#include "framework/achievements/achievement_manager.h"
#include "housing/rules/house_plan.h"

namespace housing {
namespace {

using Kind = DEFINE::ACHIEVEMENT_TYPE;

constexpr int starsForRoom = 2;
constexpr int lastStepWithFreeSpecial = 8;

void Report(Kind kind, QF::Global::Index subKind, int amount = 1) {
    QF::Manager::AchievementMgr::Inst->ReportAchievement(kind, subKind, amount);
}

void SpendCoins(int price) {
    GLOBAL::lCoin -= price;
    Report(Kind::COIN, DEFINE::ACHIEVEMENT_COINS::SPENDCOIN, price);
}

// Setting the flag twice would do no harm, but both counters would rise again, so this is meant
// for a variant not yet owned.
void AddPiece(int theme, int piece, Variant variant) {
    GLOBAL::bOpenedFurniture[theme][variant][piece] = true;
    ++GLOBAL::iFurnitureCnt[theme];
    ++GLOBAL::iHaveFurnitureCnt;
}

} // namespace

void RecordRoom(int slot) {
    // Must come before iOpenRoomCnt rises, because NextRoomPrice looks the price up by that count.
    SpendCoins(NextRoomPrice());
    Report(Kind::HOUSE, DEFINE::ACHIEVEMENT_HOUSE::GET);
    GLOBAL::iRoomType[slot] = DEFINE::THEME_EDIT::THEME_BTN_EDIT;
    ++GLOBAL::iOpenRoomCnt;
    ++GLOBAL::iHaveRoomCnt;
    GLOBAL::iNewStar += starsForRoom;
}

bool RecordPair(int theme, int piece) {
    if (Owns(theme, piece, variantA)) return false;
    SpendCoins(PairPrice(theme, piece));
    AddPiece(theme, piece, variantA);
    AddPiece(theme, piece, variantB);
    // A free C enters the furniture counts, yet the stars and the reported amount stay at 2, as
    // for a plain pair.
    if (GLOBAL::bNewTuto && GLOBAL::iNewTutoIdx <= lastStepWithFreeSpecial) AddPiece(theme, piece, variantC);
    GLOBAL::iSelectedFurniture[theme][piece] = variantA;
    ++GLOBAL::iFurnitureOpenCnt[theme];
    GLOBAL::iNewStar += 2;
    Report(Kind::FURNITURE, DEFINE::ACHIEVEMENT_FURNITURE::GET_NORMAL, 2);
    return true;
}

bool RecordSpecial(int theme, int piece, int cashPrice) {
    if (Owns(theme, piece, variantC)) return false;
    GLOBAL::lCash -= cashPrice;
    AddPiece(theme, piece, variantC);
    GLOBAL::iSelectedFurniture[theme][piece] = variantC;
    ++GLOBAL::iNewStar;
    Report(Kind::FURNITURE, DEFINE::ACHIEVEMENT_FURNITURE::GET_SPECIAL);
    // The test is for equality, so it reports on the purchase that brings the count to exactly
    // three variants for each furniture slot.
    if (GLOBAL::iFurnitureCnt[theme] == piecesPerRoom) Report(Kind::HOUSE, DEFINE::ACHIEVEMENT_HOUSE::PERFECT);
    return true;
}

bool RecordAnimal(int theme) {
    // Setting iAnimalCnt to 1 below is what makes a second call fail this test.
    if (!IsAnimalOwed(theme)) return false;
    ++GLOBAL::iHaveAnimalCnt;
    GLOBAL::iAnimalCnt[theme] = 1;
    GLOBAL::bCollectionAnimalShow[theme] = true;
    Report(Kind::ANIMAL, DEFINE::ACHIEVEMENT_ANIMAL::GET);
    Report(Kind::HOUSE, DEFINE::ACHIEVEMENT_HOUSE::COMPLETED);
    return true;
}

bool RecordOpenedGames() {
    bool opened = false;
    for (int place = 1; DEFINE::GameTypeOrder.Has(place); ++place) {
        // The unlock level is looked up by game type, but the opened flags by place in the order.
        // The loop starts at place 1, so place 0 is never marked here.
        const bool reached = GLOBAL::iNewStar >= DEFINE::GAME_UNLOCK_LEVEL[DEFINE::GameTypeOrder[place]];
        if (!reached || GLOBAL::bGameOpened[place] || GLOBAL::bGameOpenedShow[place]) continue;
        GLOBAL::bGameOpened[place] = opened = true;
    }
    return opened;
}

} // namespace housing
