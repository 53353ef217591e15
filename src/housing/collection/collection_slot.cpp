/*
 * Fills one card from the player's counts for a theme. SetSlot has to run first, since it fixes
 * the theme and the state on which the later count updates depend.
 */
#include "housing/collection/collection_slot.h"

#include "engine/text/localization.h"
#include "housing/art/thumbnail.h"
#include "housing/common/reveal.h"
#include "housing/rules/house_plan.h"

namespace Common::Collection {

using namespace housing;

namespace {

constexpr engine::Color silhouette = engine::Rgb(0x382858, 0.55f);

} // namespace

void scCollectionSlot::SetSlot(int theme, bool show) {
    ThemeNum = theme;
    const bool ofAnimal = type == animal, furnished = GLOBAL::iFurnitureCnt[theme] > 0;
    const bool has = ofAnimal ? GLOBAL::iAnimalCnt[theme] != 0 : furnished;
    // With pieces in the room but no animal, an animal's card is veiled; without pieces either, it
    // is undiscovered. For furniture `has` equals `furnished`, so its card is never veiled.
    iSlotType = has ? owned : furnished ? veiled : undiscovered;

    const auto& names = ofAnimal ? DEFINE::ANIMAL_NAME : DEFINE::THEME_NAME;
    const auto& pictures = ofAnimal ? DEFINE::COLLECTION_ANIMAL_THUMBNAIL_PATH : DEFINE::COLLECTION_THEME_PATH;
    tName->SetText(has ? engine::Localize(names[theme]) : "?");
    // The empty path leaves the well without a picture, so only the unknown sign is seen there.
    img->SetPath(iSlotType == undiscovered ? "" : pictures[theme]);
    img->color = iSlotType == veiled ? silhouette : engine::white;
    gBlocker->SetActive(iSlotType == veiled);
    gUnknown->SetActive(iSlotType == undiscovered);
    SetCount(ofAnimal || has);
    Show(*gNoti, ofAnimal ? show && GLOBAL::bCollectionAnimalShow[theme] : GLOBAL::bCollectionRoomShow[theme]);
}

void scCollectionSlot::SetCnt() {
    // Uses the state kept by SetSlot and does not work it out again, so a theme gained since then
    // still shows "?".
    SetCount(iSlotType == owned);
}

void scCollectionSlot::SetCount(bool known) {
    const int extras = GLOBAL::iSelectAnimalAccCnt[ThemeNum] + GLOBAL::iSelectAnimalMotionCnt[ThemeNum];
    // An animal's card counts accessories and motions together, a room's card its pieces.
    const auto [count, total] =
        type == animal ? std::pair(extras, extrasPerAnimal) : std::pair(GLOBAL::iFurnitureCnt[ThemeNum], piecesPerRoom);
    tCount->SetText(known ? fmt::format("{} / {}", count, total) : "?");
}

void scCollectionSlot::SetSlotNoti() {
    Hide(*gNoti);
}

} // namespace Common::Collection
