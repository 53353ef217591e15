/*
 * Builds the housing tables at start-up, mostly from three compact constant tables: identities,
 * prices and motions. Small builders expand these into the paths, text keys, prices and offers of
 * a theme. A row's place is its THEME_TYPE number, except that prices and the points on a page
 * repeat by remainder. The public tables don't read one another, so their order here is free, but
 * code in another file that runs before main can't count on finding them filled.
 */
#include "global/housing_tables.h"

#include <fmt/core.h>

namespace QF::Global::DEFINE {
namespace {

// What a theme's paths and text keys are made from.
struct Identity {
    const char* group;
    // Used again by the second set of rooms: themes 0 and 21 both say "BathRoom", and only the
    // group keeps their paths apart.
    const char* folder;
    // Thumbnail paths leave the group out, so the second set carries "_2" here to stay distinct.
    const char* thumb;
    // Close to thumb, but the case can differ, as in "BathRoom" and "Bathroom", so one can't stand
    // in for the other where case counts.
    const char* collectionName;
    // The number in the text keys of the room and its animal. It is not the theme's own: the cafe
    // is theme 7 and gets "Room_Name_20".
    int keyNumber;
    const char* furniturePrefix;
};

// Rows are matched to THEME_TYPE by position alone, so a new theme needs its row at the same place
// here and in motions. The size is fixed, so a row missing at the end would compile and hold null
// pointers.
constexpr Identity identities[MAX_THEME] = {
    {"Theme_Pet", "BathRoom", "BathRoom", "Bathroom", 1, "WarmBathRoom"},
    {"Theme_Pet", "BedRoom", "BedRoom", "Bedroom", 0, "CozyBedroom"},
    {"Theme_Pet", "DiningRoom", "DiningRoom", "Diningroom", 2, "ModernDiningRoom"},
    {"Theme_Pet", "Garden", "Garden", "Garden", 3, "SunnyGarden"},
    {"Theme_Pet", "Kitchen", "Kitchen", "Kitchen", 4, "SweetKitchen"},
    {"Theme_Pet", "Officeroom", "Officeroom", "Officeroom", 5, "FancyPrivateOffice"},
    {"Theme_Pet", "Workoutroom", "Workoutroom", "Workoutroom", 6, "NeatHomeGym"},
    {"Theme_Pet_03", "Cafe", "Cafe", "Cafe", 20, "WonderfulHawaiianCafe"},
    {"Theme_Pet_03", "Lounge", "Lounge", "Lounge", 17, "NaturalLounge"},
    {"Theme_Pet_03", "MassageRoom", "MassageRoom", "MassageRoom", 19, "RelaxedMassageRoom"},
    {"Theme_Pet_03", "Robby", "Robby", "Robby", 16, "VintageHawaiiLobby"},
    {"Theme_Pet_03", "SouvenirShop", "SouvenirShop", "SouvenirShop", 18, "HawaiiSouvenirShop"},
    {"Theme_Pet_03", "TableSportsRoom", "TableSportsRoom", "TableSportsRoom", 15, "ExcitingTableSportsRoom"},
    {"Theme_Pet_03", "TropicalPool", "TropicalPool", "TropicalPool", 14, "NiceTropicalPool"},
    {"Theme_Pet_04", "GameCenter", "GameCenter", "GameCenter", 21, "ExcitingGameCenter"},
    {"Theme_Pet_04", "HotSpring", "HotSpring", "HotSpring", 22, "WonderfulHotSpring"},
    {"Theme_Pet_04", "JapaneseGarden", "JapaneseGarden", "JapaneseGarden", 23, "BeautifulJapaneseGarden"},
    {"Theme_Pet_04", "Restaurant", "Restaurant", "Restaurant", 24, "VintageJapaneseRestaurant"},
    {"Theme_Pet_04", "Shrine", "Shrine", "Shrine", 25, "MysteriousJapaneseShrine"},
    {"Theme_Pet_04", "TatamiRoom", "TatamiRoom", "TatamiRoom", 26, "CozyTatamiRoom"},
    {"Theme_Pet_04", "WoodFloor", "WoodFloor", "WoodFloor", 27, "RestfulWoodFloor"},
    {"Theme_Pet_02", "BathRoom", "BathRoom_2", "Bathroom_2", 8, "WellShowerRoom"},
    {"Theme_Pet_02", "BedRoom", "BedRoom_2", "Bedroom_2", 7, "RestfulBadRoom"},
    {"Theme_Pet_02", "DiningRoom", "DiningRoom_2", "Diningroom_2", 9, "NiceDiningRoom"},
    {"Theme_Pet_02", "Garden", "Garden_2", "Garden_2", 10, "ComfortableGarden"},
    {"Theme_Pet_02", "Kitchen", "Kitchen_2", "Kitchen_2", 11, "StylishKitchen"},
    {"Theme_Pet_02", "Officeroom", "Officeroom_2", "Officeroom_2", 12, "OrderlyOfficeRoom"},
    {"Theme_Pet_02", "Workoutroom", "Workoutroom_2", "Workoutroom_2", 13, "CoolHome Gym"},
};

struct Prices {
    // What variant A costs in each slot.
    BySlot<int> coins;
    int specialSlot; // The one slot whose variant C is not offered for an advertisement.
    // What variant C costs. It is filled in even for slots offered for an advertisement, so the
    // price doesn't tell how a piece is offered; OfferOf does.
    BySlot<int> cash;
};

// The last seven themes cost the same as the first seven.
constexpr Prices prices[] = {
    {{530, 560, 620, 1560, 700, 1030, 830, 640, 480, 650}, 3, {100, 100, 100, 140, 100, 100, 100, 100, 100, 100}},
    {{580, 900, 880, 900, 620, 1200, 780, 670, 630, 440}, 3, {100, 100, 100, 130, 100, 100, 100, 100, 100, 100}},
    {{650, 480, 520, 960, 800, 700, 580, 640, 1020, 1250}, 4, {100, 100, 100, 100, 130, 100, 100, 100, 100, 100}},
    {{620, 590, 540, 1030, 650, 770, 980, 750, 710, 960}, 6, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {{720, 660, 580, 1460, 940, 780, 410, 660, 590, 800}, 3, {100, 100, 100, 120, 100, 100, 100, 100, 100, 100}},
    {{900, 660, 730, 870, 920, 740, 820, 540, 570, 850}, 3, {100, 100, 100, 180, 100, 100, 100, 100, 100, 100}},
    {{660, 520, 680, 720, 630, 990, 830, 1040, 1130, 400}, 8, {100, 100, 100, 100, 100, 100, 100, 100, 140, 100}},
    {{680, 710, 770, 1710, 850, 1180, 980, 790, 630, 800}, 3, {100, 100, 100, 140, 100, 100, 100, 100, 100, 100}},
    {{730, 1050, 1030, 1050, 870, 1350, 930, 820, 780, 590}, 9, {100, 100, 100, 130, 100, 100, 100, 100, 100, 160}},
    {{800, 630, 670, 1010, 950, 850, 730, 790, 1170, 1400}, 8, {100, 100, 100, 100, 130, 100, 100, 100, 170, 100}},
    {{770, 740, 690, 1180, 800, 920, 1030, 900, 860, 1110}, 3, {100, 100, 100, 150, 100, 100, 100, 100, 100, 100}},
    {{870, 810, 730, 1610, 1090, 930, 560, 810, 740, 950}, 8, {100, 100, 100, 120, 100, 100, 100, 100, 160, 100}},
    {{1050, 810, 880, 1020, 1070, 890, 970, 690, 720, 1000}, 4, {100, 100, 100, 180, 100, 100, 100, 100, 100, 100}},
    {{810, 670, 830, 870, 780, 1140, 980, 1190, 1280, 550}, 9, {100, 100, 100, 100, 100, 100, 100, 100, 140, 180}},
    {{700, 730, 800, 1740, 880, 1210, 1100, 820, 660, 830}, 8, {100, 100, 100, 140, 100, 100, 170, 100, 170, 100}},
    {{760, 1080, 1060, 1080, 900, 1380, 960, 850, 810, 590}, 5, {100, 100, 100, 140, 100, 170, 170, 100, 100, 100}},
    {{830, 660, 670, 1040, 980, 880, 760, 820, 1200, 1430}, 8, {100, 100, 100, 140, 100, 100, 170, 100, 170, 100}},
    {{800, 770, 720, 1210, 830, 950, 1060, 930, 890, 1140}, 9, {100, 100, 100, 140, 100, 100, 170, 100, 100, 170}},
    {{900, 840, 760, 1640, 1120, 960, 590, 840, 770, 980}, 9, {100, 100, 100, 140, 100, 100, 170, 100, 100, 170}},
    {{1080, 840, 910, 1050, 1100, 920, 1000, 720, 750, 1030}, 6, {100, 100, 100, 140, 100, 100, 170, 100, 100, 100}},
    {{840, 700, 860, 900, 810, 1170, 1100, 1220, 1310, 580}, 3, {100, 100, 100, 170, 100, 100, 170, 100, 100, 100}},
};

// The three arrays run in step: the same index in each describes the same motion.
struct Motions {
    // Without the "Ani_" or "Ani_Popup_" that the public tables put in front. Themes may share a
    // state, as the bedroom and the kitchen do with "Be_K_Spin_01".
    const char* states[MAX_MOTION];
    // Numbers of pictures shared between themes: 2 gives "Motion_Cat02".
    int thumbnails[MAX_MOTION];
    const char* previews[MAX_MOTION]; // Only where they differ from the states.
};

// A row with only two lists leaves its previews null, which MOTION_NAME_PREVIEW relies on to fall
// back to the states.
constexpr Motions motions[MAX_THEME] = {
    {{"BathRoom_Jump_01", "BathRoom_Spin_01", "BathRoom_Run_01"}, {0, 1, 2}},
    {{"BedRoom_Jump_01", "Be_K_Spin_01", "Be_K_Run_01"}, {0, 1, 2}},
    {{"DiningRoom_Walk_01", "DiningRoom_Spin_01", "DiningRoom_Run_01"}, {3, 4, 2}},
    {{"Garden_Walk_01", "Garden_Spin_01", "Garden_Run_01"}, {3, 4, 2}},
    {{"Kitchen_Jump_01", "Be_K_Spin_01", "Be_K_Run_01"}, {0, 1, 2}},
    {{"OfficeRoom_Jump_01", "OfficeRoom_Spin_01", "OfficeRoom_Run_01"}, {0, 1, 2}},
    {{"Workoutroom_Walk_01", "Workoutroom_Spin_01", "Workoutroom_Run_01"}, {3, 4, 2}},
    {{"Cafe_Walk_01", "Cafe_Jump_01", "Cafe_wing_01"}, {4, 0, 1}},
    {{"Lounge_Turn_01", "Lounge_Run_01", "Lounge_Walk_01"}, {4, 2, 3}},
    {{"MassageRoom_Turn_01", "MassageRoom_Run_01", "MassageRoom_Walk_01"}, {4, 2, 3}},
    {{"Robby_Turn_01", "Robby_Run_01", "Robby_Walk_01"}, {1, 2, 3}},
    {{"Shop_Walk_01", "Shop_Flap_01", "Shop_Run_01"}, {1, 4, 2}},
    {{"SportsRoom_Flap_01", "SportsRoom_Run_01", "SportsRoom_Walk_01"}, {4, 2, 3}},
    {{"Pool_Turn_01", "Pool_Walk_01", "Pool_Swimming_01"}, {4, 3, 1}},
    {{"GameCenter_Turn_01", "GameCenter_Run_01", "GameCenter_Jump_01"}, {4, 2, 0}},
    {{"HotSpring_Turn_01", "HotSpring_Run_01", "HotSpring_Jump_01"}, {4, 2, 0}},
    {{"JapaneseGarden_Turn_01", "JapaneseGarden_Run_01", "JapaneseGarden_Walk_01"}, {4, 2, 3}},
    {{"Restaurant_Turn_01", "Restaurant_Run_01", "Restaurant_Walk_01"}, {4, 2, 3}},
    {{"Shrine_Turn_01", "Shrine_Run_01", "Shrine_Walk_01"}, {4, 2, 3}},
    {{"TatamiRoom_Turn_01", "TatamiRoom_Run_01", "TatamiRoom_Walk_01"}, {1, 2, 3}},
    {{"WoodFloor_Turn_01", "WoodFloor_Run_01", "WoodFloor_Jump_01"}, {1, 2, 0}},
    {{"BathRoom_Jump_01", "BathRoom_Spin_02", "BathRoom_Run_01"}, {0, 1, 2}},
    {{"BedRoom_Jump_01", "Be_K_Spin_01", "Be_K_Run_01"}, {0, 1, 2}},
    {{"DiningRoom_Walk_02", "DiningRoom_Spin_02", "DiningRoom_Run_02"},
     {3, 4, 2},
     {"DiningRoom_Walk_01", "DiningRoom_Spin_02", "DiningRoom_Run_01"}},
    {{"Garden_Walk_02", "Garden_Spin_02", "Garden_Run_02"},
     {3, 4, 2},
     {"Garden_Walk_01", "Garden_Spin_02", "Garden_Run_01"}},
    {{"Kitchen_Jump_01", "Be_K_Spin_01", "Be_K_Run_01"}, {0, 1, 2}},
    {{"OfficeRoom_Jump_02", "OfficeRoom_Spin_02", "OfficeRoom_Run_03"},
     {0, 1, 2},
     {"OfficeRoom_Jump_02", "OfficeRoom_Spin_02", "OfficeRoom_Run_02"}},
    {{"WoodFloor_Turn_01", "WoodFloor_Run_01", "WoodFloor_Jump_01"},
     {3, 4, 2},
     {"Workoutroom_Walk_01", "Workoutroom_Spin_02", "Workoutroom_Run_01"}},
};

// Fills a table by calling entryAt with 0 to N - 1 in turn. The entry type is whatever entryAt
// returns, so a callback that itself returns a Tabulate makes a nested table. That type must be
// default-constructible, because the table exists before its entries are set.
template <std::size_t N>
auto Tabulate(auto entryAt) {
    Table<decltype(entryAt(0)), N> table;
    for (int index = 0; table.Has(index); ++index) table[index] = entryAt(index);
    return table;
}

// One text for each theme, from a pattern that names the parts of its identity.
ByTheme<std::string> Spell(std::string_view pattern) {
    return Tabulate<MAX_THEME>([&](int theme) {
        const Identity& id = identities[theme];
        // The pattern is a run-time value here, hence fmt::runtime: a misspelt part name gets past
        // the compiler and fails only while the tables are being built. Parts that a pattern
        // doesn't mention are ignored.
        return fmt::format(fmt::runtime(pattern), fmt::arg("group", id.group), fmt::arg("folder", id.folder),
                           fmt::arg("thumb", id.thumb), fmt::arg("collection", id.collectionName),
                           fmt::arg("number", id.keyNumber));
    });
}

// Hands describe a theme's row and a motion's index, and collects the answers by theme, then
// motion.
auto ForEachMotion(auto describe) {
    return Tabulate<MAX_THEME>(
        [&](int theme) { return Tabulate<MAX_MOTION>([&](int motion) { return describe(motions[theme], motion); }); });
}

// Variants count from A as 0 here, one below the numbering of bOpenedFurniture, where 0 is the
// base piece. Only 0 to 2 are valid, as the letter is picked from "ABC" by position.
std::string FurnitureKey(int theme, int variant, int slot) {
    // The tropical pool's slots 6 and 7 carry each other's numbers.
    const bool swapped = theme == Index(THEME_TYPE::TROPICALPOOL) && (slot == 6 || slot == 7);
    // 6 and 7 add up to 13, so the subtraction turns each into the other: in variant A, the pool's
    // slot 6 gives "NiceTropicalPool_A07" and slot 7 gives "NiceTropicalPool_A06".
    return fmt::format("{}_{}{:02}", identities[theme].furniturePrefix, "ABC"[variant], swapped ? 13 - slot : slot);
}

// With 21 rows, theme 22 reads row 1 and theme 27 reads row 6. The row count is the divisor, so
// adding a single row would shift the last themes: theme 22 would then read row 0.
const Prices& PricesOf(int theme) {
    return prices[theme % std::size(prices)];
}

// The gift depends on the theme, not on the price row: the second bedroom, theme 22, shares the
// first one's prices and special slot 3, but its piece there is offered for cash, at 130.
SELECT_SLOTTYPE OfferOf(int theme, int slot) {
    if (slot != PricesOf(theme).specialSlot) return SELECT_SLOTTYPE::AD;
    // The first room's special piece is a gift.
    return theme == Index(THEME_TYPE::BEDROOM) ? SELECT_SLOTTYPE::EQUIP : SELECT_SLOTTYPE::CASH;
}

// Repeats one page's seven points over all the themes, with z at 0. Theme 10 has remainder 3 and
// so takes the fourth point.
ByTheme<engine::Vec3> OnEveryPage(const Table<engine::Vec2, ROOMS_PER_PAGE>& points) {
    return Tabulate<MAX_THEME>([&](int theme) { return engine::Vec3(points[theme % ROOMS_PER_PAGE], 0); });
}

} // namespace

// Theme 21 gives "Housing_New/Room/Pre/Theme_Pet_02/BathRoom/BathRoom"; the last part repeats the
// folder's name.
const ByTheme<std::string> THEME_PATH = Spell("Housing_New/Room/Pre/{group}/{folder}/{folder}");
const ByTheme<std::string> ANIMAL_PATH = Spell("Housing_New/Room/Pre/{group}/{folder}/P_10");
// Only a stem, ending in "Thumb_", which names no single picture.
const ByTheme<std::string> THUMBNAIL_PATH = Spell("Housing_New/Thumbnail/{thumb}/Thumb_");
const ByTheme<std::string> COLLECTION_THEME_PATH = Spell("Housing_New/Thumbnail/Collection_Theme/Theme_{collection}");
const ByTheme<std::string> ANIMAL_THUMBNAIL_PATH = Spell("Housing_New/Thumbnail/Animal/Animal_{thumb}");
const ByTheme<std::string> COLLECTION_ANIMAL_THUMBNAIL_PATH =
    Spell("Housing_New/Thumbnail/Collection_Animal/Animal_{thumb}");
// Padded to two digits: the bedroom's 0 becomes "Room_Name_00".
const ByTheme<std::string> THEME_NAME = Spell("Room_Name_{number:02}");
const ByTheme<std::string> ANIMAL_NAME = Spell("Animal_Name_{number:02}");

const Table<std::string, MAX_ACC> ACC_THUMBNAIL_PATH = Tabulate<MAX_ACC>([](int accessory) {
    // The list sets its own length while the loop runs to MAX_ACC, so the two must grow together.
    constexpr const char* names[] = {"Rabbit", "Sunglass", "Glasses", "Scarf", "Cap", "Hat", "KnittedHat"};
    return fmt::format("Housing_New/Thumbnail/Acc/Acc_{}", names[accessory]);
});

const ByTheme<Table<std::string, MAX_MOTION>> MOTION_THUMBNAIL_PATH = ForEachMotion([](const Motions& row, int motion) {
    return fmt::format("Housing_New/Thumbnail/Motion/Motion_Cat{:02}", row.thumbnails[motion]);
});

const ByTheme<Table<std::string, MAX_MOTION>> MOTION_NAME =
    ForEachMotion([](const Motions& row, int motion) { return fmt::format("Ani_{}", row.states[motion]); });

const ByTheme<Table<std::string, MAX_MOTION>> MOTION_NAME_PREVIEW = ForEachMotion([](const Motions& row, int motion) {
    // Chosen motion by motion. The second dining room, theme 23, has the state
    // "Ani_DiningRoom_Walk_02" but the preview "Ani_Popup_DiningRoom_Walk_01"; the cafe lists no
    // previews and gets "Ani_Popup_Cafe_Walk_01".
    return fmt::format("Ani_Popup_{}", row.previews[motion] ? row.previews[motion] : row.states[motion]);
});

// Indexed by theme, then variant with A as 0, then slot.
const ByTheme<Table<BySlot<std::string>, 3>> FURNITURE_NAME = Tabulate<MAX_THEME>([](int theme) {
    return Tabulate<3>([&](int variant) {
        return Tabulate<FURNITURE_SLOTS>([&](int slot) { return FurnitureKey(theme, variant, slot); });
    });
});

// Goes by the number of rooms already opened, not by theme, so the first is free whichever it is.
// The last index is 27; with all 28 open there is no entry to read.
const Table<int, MAX_THEME> ROOM_PRICE = Tabulate<MAX_THEME>([](int opened) { return opened == 0 ? 0 : 2000; });

const ByTheme<Table<BySlot<int>, 3>> FURNITURES_PRICE = Tabulate<MAX_THEME>([](int theme) {
    // Filler for variant B, which keeps C's prices at index 2. For theme 22, slot 3, the three
    // entries are 900, 100 and 130.
    const BySlot<int> unused = Tabulate<FURNITURE_SLOTS>([](int) { return 100; });
    return Table<BySlot<int>, 3>{{PricesOf(theme).coins, unused, PricesOf(theme).cash}};
});

// Has no index for the variant, as the offer concerns variant C alone.
const ByTheme<BySlot<SELECT_SLOTTYPE>> FURNITURE_TYPE = Tabulate<MAX_THEME>(
    [](int theme) { return Tabulate<FURNITURE_SLOTS>([&](int slot) { return OfferOf(theme, slot); }); });

const ByTheme<Table<int, MAX_ACC>> ACC_PRICE =
    Tabulate<MAX_THEME>([](int) { return Tabulate<MAX_ACC>([](int) { return 60; }); });

// One row more than there are themes. The rows are alike, so a price depends only on the motion's
// place in its row.
const Table<Table<int, MAX_MOTION>, MAX_THEME + 1> MOTION_PRICE = Tabulate<MAX_THEME + 1>([](int) {
    return Table<int, MAX_MOTION>{30, 60, 90};
});

// The first point is the middle of the page, and the other six form a ring around it, each about
// 110 units away.
const Table<engine::Vec3, ROOMS_PER_PAGE> ROOM_POSITIONS{
    {{{0, 30, 0}, {55, 124.5, 0}, {110, 30, 0}, {55, -64.5, 0}, {-55, -64.5, 0}, {-110, 30, 0}, {-55, 124.5, 0}}}};

// Themes 0, 7, 14 and 21 share the first point, so moving it moves the animal in all four.
const ByTheme<engine::Vec3> ANIMAL_POSITION =
    OnEveryPage({{{{20, -138}, {20, -138}, {2, -165}, {117, -88}, {-2, -146}, {-212, -65}, {115, -43}}}});

const ByTheme<engine::Vec3> SP_FURNITURE_POSITION =
    OnEveryPage({{{{-42, 77}, {-28, 17}, {92, 77}, {0, 145}, {87, 66}, {-47, 6}, {-47, 6}}}});

} // namespace QF::Global::DEFINE
