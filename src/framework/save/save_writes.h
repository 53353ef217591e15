#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "framework/save/save_keys.h"

// What each of the save's writers writes at once. The writers save from here, and a start learns from here which keys
// are always written together (Proofs::MendMissingFromGroups), so that nothing is written that this table does not say.
namespace QF::Manager::Saved::Writes {

// A key that is saved with the same value whenever it is written.
struct Marker {
    const char* key;
    bool value;
};

// A field whole: a variable, or a table with all of its entries.
template <typename Field>
struct Whole {
    const Field& field;
};

// The entries of a table field below the index that the writer is given: a room's slot, or a theme.
template <typename Field>
struct At {
    const Field& field;
};

// One entry of a table field, at all of the indices that the writer is given: it is written alone.
template <typename Field>
struct One {
    const Field& field;
};

// The first entries of a table field, the rest of which is never written.
template <typename Field>
struct Leading {
    const Field& field;
    int count;
};

template <typename... Parts>
struct Writing {
    std::tuple<Parts...> parts;
};

template <typename T>
std::tuple<Whole<SavedField<T>>> PartsOf(const SavedField<T>& field) {
    return {{field}};
}
template <typename Part>
std::tuple<Part> PartsOf(const Part& part) {
    return {part};
}
template <typename... Parts>
std::tuple<Parts...> PartsOf(const Writing<Parts...>& writing) {
    return writing.parts;
}

template <typename... Parts>
Writing<Parts...> WritingOf(std::tuple<Parts...> parts) {
    return {std::move(parts)};
}

// A writing of fields whole, of parts of them and of markers, and of the whole of other writings.
auto Of(const auto&... given) {
    return WritingOf(std::tuple_cat(PartsOf(given)...));
}

inline const auto options = Of(Marker{optionsMarker, true}, bBGM, bSFX);
inline const auto notices = Of(bCollectionRoomShow, bCollectionAnimalShow, iShowCnt);
inline const auto items = Of(iHammer, iShuffler);
inline const auto house =
    Of(Marker{gameMarker, true}, iHousingLevel, iPetLevel, iFurnutureLevel, iGameLevel, iHousingHave, iRoomPage,
       iRoomPageBig, bRoomPageOpened, Leading{iRoomIdx, DEFINE::MAX_HOUSING_CNT},
       Leading{iPetIdx, DEFINE::MAX_HOUSING_CNT}, Leading{iFurnitureIdx, DEFINE::MAX_HOUSING_CNT}, notices);
// The first start of a new game writes this, so every save that holds a game has all of it.
inline const auto game =
    Of(Marker{firstMarker, false}, iPlayCnt, iPlayCnt2, iNewStar, lCoin, bGameOpened, bGameOpenedShow, items, house);
inline const auto balance = Of(lCoin, lCash, iNewStar, bAdFree, bGameOpened, bGameOpenedShow);
inline const auto clearedLevel = Of(Marker{gameMarker, true}, iNewStar, lCoin, iPlayCnt, iPlayCnt2, iGameLevel, bCute);
inline const auto failedLevel = Of(iPlayCnt, iPlayCnt2);
inline const auto skin = Of(bCute);
inline const auto gamesShown = Of(bGameOpenedShow);
inline const auto room =
    Of(iOpenRoomCnt, iHaveRoomCnt, At{bRoomCompeled}, At{bRoomOpened}, At{iRoomType}, At{iRoomNums}, At{arrRoomIdx});
inline const auto furniture =
    Of(iHaveFurnitureCnt, At{iFurnitureCnt}, At{iFurnitureOpenCnt}, At{iSelectedFurniture}, At{bOpenedFurniture});
inline const auto animal =
    Of(iHaveAnimalCnt, iHaveAnimalMotionCnt, iHaveAnimalAccCnt, At{iAnimalCnt}, At{iSelectAnimalAcc},
       At{iSelectAnimalAccCnt}, At{iSelectAnimalMotion}, At{iSelectAnimalMotionCnt}, At{bOpenedPet}, At{iSelectedPet});
inline const auto accessory = Of(One{bBuyAcc});
inline const auto motion = Of(One{bBuyMotion});
inline const auto dailyBonus = Of(DailyBonusIndex);
inline const auto background = Of(iBgType);
inline const auto roomPage = Of(iRoomPage, iRoomPageBig);
inline const auto tutorial = Of(iNewTutoIdx, bNewTuto);
inline const auto purchase = Of(bFirstPurchase);
inline const auto lobby =
    Of(iAnimalCnt, iFurnitureCnt, iFurnitureOpenCnt, bRoomCompeled, bRoomOpened, iRoomType, iRoomNums, arrRoomIdx,
       iSelectAnimalAcc, bBuyAcc, iSelectedFurniture, bOpenedFurniture, iSelectedPet, bOpenedPet, lCoin, lCash,
       iNewStar, iOpenRoomCnt, iHaveFurnitureCnt, iHaveAnimalCnt, iHaveRoomCnt, bAdFree, tutorial);
inline const auto adViews = Of(iInterstitialAdViewCnt, iRewardedAdViewCnt);
inline const auto reminders = Of(bNoti, bNotiSet);

// Every writing above. The coins owed are written alone, with a value of their own, so they prove nothing.
inline const auto all = std::tie(options, notices, items, house, game, balance, clearedLevel, failedLevel, skin,
                                 gamesShown, room, furniture, animal, accessory, motion, dailyBonus, background,
                                 roomPage, tutorial, purchase, lobby, adViews, reminders);

template <typename Part>
constexpr bool isAt = false;
template <typename Field>
constexpr bool isAt<At<Field>> = true;
template <typename Part>
constexpr bool isOne = false;
template <typename Field>
constexpr bool isOne<One<Field>> = true;

void WalkPart(const Marker& marker, const auto& visit, auto...) {
    visit(std::string(marker.key), marker.value);
}
template <typename Field>
void WalkPart(const Whole<Field>& part, const auto& visit, auto...) {
    part.field.ForEach(visit);
}
template <typename Field>
void WalkPart(const Leading<Field>& part, const auto& visit, auto...) {
    for (int index = 0; index < part.count; ++index) part.field.ForEach(visit, index);
}
template <typename Field>
void WalkPart(const At<Field>& part, const auto& visit, int index) {
    part.field.ForEach(visit, index);
}
template <typename Field>
void WalkPart(const One<Field>& part, const auto& visit, auto... indices) {
    part.field.ForEach(visit, indices...);
}

// Calls visit(key, value) for each entry that the writing writes, given the indices that its parts At and One take.
template <typename... Parts>
void Walk(const Writing<Parts...>& writing, const auto& visit, auto... indices) {
    std::apply([&](const auto&... part) { (WalkPart(part, visit, indices...), ...); }, writing.parts);
}

// Whether the writing's parts At have entries at this index.
template <typename... Parts>
bool TakesIndex(const Writing<Parts...>& writing, int index) {
    const auto has = [index]<typename Part>(const Part& part) {
        if constexpr (isAt<Part>) return part.field.Has(index);
        return false;
    };
    return std::apply([&](const auto&... part) { return (has(part) || ...); }, writing.parts);
}

template <typename... Parts>
void Save(const Writing<Parts...>& writing, auto... indices) {
    Walk(
        writing, [](const std::string& key, auto value) { engine::Saves().Save(key, value); }, indices...);
}

} // namespace QF::Manager::Saved::Writes
