#pragma once

#include <algorithm>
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

// The entries of a field that a writing writes. At a depth of 0, all of them; deeper, those of a table field below the
// first of the indices that the writer is given, as many as the depth: below a room's slot or a theme, or at a theme
// and one of its extras, where one entry is written alone.
template <int depth, typename Field>
struct Entries {
    const Field& field;
};

// A field named alone in a writing is written whole. At(field) takes its entries below the one index that the writer
// is given, At<2>(field) the one entry at its two.
template <int depth = 1, typename T>
Entries<depth, SavedField<T>> At(const SavedField<T>& field) {
    return {field};
}

// The first entries of a table field, the rest of which is never written.
template <typename Field>
struct Leading {
    const Field& field;
    int count;
};

template <typename Part>
constexpr int depthOf = 0;
template <int depth, typename Field>
constexpr int depthOf<Entries<depth, Field>> = depth;

template <typename... Parts>
struct Writing {
    // How many indices the writer is given.
    static constexpr int depth = std::max({0, depthOf<Parts>...});
    std::tuple<Parts...> parts;
};

template <typename T>
std::tuple<Entries<0, SavedField<T>>> PartsOf(const SavedField<T>& field) {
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
    Of(iOpenRoomCnt, iHaveRoomCnt, At(bRoomCompeled), At(bRoomOpened), At(iRoomType), At(iRoomNums), At(arrRoomIdx));
inline const auto furniture =
    Of(iHaveFurnitureCnt, At(iFurnitureCnt), At(iFurnitureOpenCnt), At(iSelectedFurniture), At(bOpenedFurniture));
inline const auto animal =
    Of(iHaveAnimalCnt, iHaveAnimalMotionCnt, iHaveAnimalAccCnt, At(iAnimalCnt), At(iSelectAnimalAcc),
       At(iSelectAnimalAccCnt), At(iSelectAnimalMotion), At(iSelectAnimalMotionCnt), At(bOpenedPet), At(iSelectedPet));
inline const auto accessory = Of(At<2>(bBuyAcc));
inline const auto motion = Of(At<2>(bBuyMotion));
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

void WalkPart(const Marker& marker, const auto& visit, auto...) {
    visit(std::string(marker.key), marker.value);
}
template <int depth, typename Field>
void WalkPart(const Entries<depth, Field>& part, const auto& visit, auto... indices) {
    if constexpr (depth == 0) {
        part.field.ForEach(visit);
    } else {
        static_assert(sizeof...(indices) == depth, "the writer is given the indices that its entries take");
        part.field.ForEach(visit, indices...);
    }
}
template <typename Field>
void WalkPart(const Leading<Field>& part, const auto& visit, auto...) {
    for (int index = 0; index < part.count; ++index) part.field.ForEach(visit, index);
}

// Calls visit(key, value) for each entry that the writing writes, given the indices that its writer is given.
template <typename... Parts>
void Walk(const Writing<Parts...>& writing, const auto& visit, auto... indices) {
    std::apply([&](const auto&... part) { (WalkPart(part, visit, indices...), ...); }, writing.parts);
}

// Whether the writing has entries below these leading indices of its writer's.
template <typename... Parts>
bool TakesIndices(const Writing<Parts...>& writing, auto... indices) {
    const auto has = [&]<typename Part>(const Part& part) {
        if constexpr (depthOf<Part> != 0) return part.field.Has(indices...);
        return false;
    };
    return std::apply([&](const auto&... part) { return (has(part) || ...); }, writing.parts);
}

// Calls visit(indices...) for each set of indices that the writing's writer may be given; for a writer that is given
// none, once.
template <typename... Parts>
void ForEachIndices(const Writing<Parts...>& writing, const auto& visit, auto... leading) {
    if constexpr (sizeof...(leading) == Writing<Parts...>::depth) {
        visit(leading...);
    } else {
        for (int index = 0; TakesIndices(writing, leading..., index); ++index)
            ForEachIndices(writing, visit, leading..., index);
    }
}

template <typename... Parts>
void Save(const Writing<Parts...>& writing, auto... indices) {
    Walk(
        writing, [](const std::string& key, auto value) { engine::Saves().Save(key, value); }, indices...);
}

} // namespace QF::Manager::Saved::Writes
