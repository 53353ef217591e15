/*
 * Builds the daily bonus popup's objects and the reward's flying icons. LayOutDailyBonus adds the
 * popup component, gives it a slot for each day, binds the buttons and connects the notice shown
 * when an advertisement fails. Every slot gets a hidden card for each of the three states, and
 * PopupDailyBonusSlot::SetState later reveals one. Amounts come from the table that also pays the
 * reward, so a change there shows in both.
 */
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "popups/daily/daily_bonus.h"

namespace Common::Popup {
namespace {

using namespace engine;
using namespace kit;
using STATE = PopupDailyBonusSlot::STATE;

// Also the length of piles, because the last day has a card of its own. A longer reward table
// leaves null paths at the end of piles until they are filled in.
constexpr int lastDay = dailyRewards.size() - 1;

// The piles grow through the week.
constexpr const char* piles[lastDay] = {"icons/coin_pile_small",  "icons/cash_pile_small", "icons/coin_pile_medium",
                                        "icons/cash_pile_medium", "icons/coin_pile_large", "icons/cash_pile_large"};

struct CardLook {
    const char* art;
    Color outline;
};
// Indexed by STATE, so the order must stay past, present, future.
constexpr CardLook cardLooks[] = {
    {"ui/day_card_past", Rgb(0x9C8F7E)}, {"ui/day_card_today", Rgb(0xB06C10)}, {"ui/day_card", Rgb(0x2F7FB8)}};

std::string DayName(int day, STATE state) {
    return state == STATE::PRESENT ? Localize("DailyToday") : Localize("DailyDay", day + 1);
}

void DayCard(Object& card, int day, STATE state) {
    const CardLook& look = cardLooks[static_cast<int>(state)];
    Icon(card, look.art);
    Label(card, DayName(day, state), {.at = {0, 84}, .size = {160, 38}}, Outlined(28, look.outline));
    if (state == STATE::PRESENT) Icon(card, "ui/glow", {.size = {170, 130}});

    Object& pile = *Icon(card, piles[day], {.at = {0, 2}, .size = {136, 92}}).object;
    // Each of the first six days pays a single currency, so the sum is simply the one that is not
    // zero: {0, 120} shows 120. A day with both would show one mixed number.
    Text& amount = Label(card, Utils::formatNumber2(dailyRewards[day].coins + dailyRewards[day].cash),
                         {.at = {0, -70}, .size = {160, 44}}, bodyText.Sized(36));
    if (state == STATE::PAST) {
        pile.opacity = amount.object->opacity = 0.55f;
        Icon(card, "ui/badge_check", {.at = {58, -20}});
    } else if (state == STATE::PRESENT) {
        Breathe(pile, 0.05f, 1.2f);
        Twinkles(card, {.size = {150, 100}}, 3);
    }
}

// The past and future cards come out the same here. Only the present day differs, by its gold rim,
// its name and a larger Bob value.
void LastDayCard(Object& card, STATE state) {
    const bool today = state == STATE::PRESENT;
    constexpr Color outline = Rgb(0x7256BC);
    // The rim is 16 larger than the face both ways, which leaves 8 of gold on each side.
    if (today) card.Child("Rim", {.size = {628, 220}}).Add<Fill>(gold, 40);
    Icon(card, "ui/face_square_lilac", {.size = {612, 204}});
    Label(card, DayName(lastDay, state), {.at = {-202, 64}, .size = {160, 42}}, Outlined(32, outline));
    Bob(*Icon(card, "icons/daily", {.at = {-202, -24}, .size = {118, 120}}).object, today ? 5 : 2);
    Twinkles(card, {.at = {-202, -16}, .size = {170, 120}}, 3);

    Object& prizes = card.Child("Prizes", {.at = {94, 0}, .size = {384, 168}});
    prizes.Add<Fill>(WithAlpha(white, 0.3f), 26);
    Icon(prizes, "icons/coin_pile_large", {.at = {-102, 24}, .size = {156, 104}});
    Icon(prizes, "icons/cash_pile_large", {.at = {102, 24}, .size = {140, 104}});
    const TextStyle style = Outlined(38, outline);
    Label(prizes, "+", {.at = {4, 18}, .size = {44, 50}}, style);
    Label(prizes, Utils::formatNumber2(dailyRewards[lastDay].coins), {.at = {-102, -54}, .size = {160, 48}}, style);
    Label(prizes, Utils::formatNumber2(dailyRewards[lastDay].cash), {.at = {102, -54}, .size = {160, 48}}, style);
}

PopupDailyBonusSlot& Slot(Object& panel, int day) {
    // The first six days fill two rows of three, and the last lies alone below them. Day 4 is in
    // column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so it sits at (0, 48); day 0 sits at (-209, 286).
    const Vec2 at = day == lastDay ? Vec2(0, -182) : Vec2(209 * (day % 3 - 1), 286 - 238 * (day / 3));
    Object& cell = panel.Child("Day", {.at = at});
    cell.Add<PopIn>(0.04f * day);
    auto& slot = cell.Add<PopupDailyBonusSlot>();
    for (const STATE state : {STATE::PAST, STATE::PRESENT, STATE::FUTURE}) {
        Object& card = cell.HiddenChild("Card");
        day == lastDay ? LastDayCard(card, state) : DayCard(card, day, state);
        // SetState looks the card up by the same number, so both must use the enum's values.
        slot.stateObjects[static_cast<int>(state)] = card;
    }
    return slot;
}

// Shows what the advertisement would pay: one line for each currency.
Button& TripleButton(Object& panel, DailyReward reward) {
    Button& button = TextButton(panel, "", {.at = {132, -370}, .size = {348, 116}}, {Hue::Gold, "icons/video"});
    // Two lines of height 44 sit at 24 and -20, which centres them on 2, the place of a single
    // line of height 58. On the last day they read three times 1000 coins and three times 200
    // cash.
    const bool both = reward.coins > 0 && reward.cash > 0;
    const float height = both ? 44 : 58;
    float y = both ? 24 : 2;
    for (const auto& [icon, amount] : {std::pair("icons/coin", reward.coins), std::pair("icons/cash", reward.cash)}) {
        // Skipped before y moves, so cash alone still takes the first line's place.
        if (amount == 0) continue;
        Icon(Face(button), icon, {.at = {-46, y}, .size = {height + 6, height}});
        Label(Face(button), Utils::formatNumber2(amount * PopupDailyBonus::adMultiplier),
              {.at = {62, y}, .size = {144, height}},
              ButtonText(Hue::Gold, glm::min(height * 0.8f, largestButtonWords)).Aligned(Align::Left));
        y -= height;
    }
    Badge(*button.object, fmt::format("×{}", PopupDailyBonus::adMultiplier),
          {.at = {-14, -2}, .size = {80, 80}, .anchor = anchor::topRight}, "ui/badge_multiplier");
    return button;
}

} // namespace

void LayOutDailyBonus(Object& root) {
    auto& popup = root.Add<PopupDailyBonus>();
    Rays(root, {.at = {0, 470}, .size = {640, 640}});
    Object& panel =
        Dialog(root, {.title = Localize("DailyTitle"), .size = {684, 960}, .at = {0, -66}, .peeker = Peeker::Bear});
    // Every slot must be filled before the popup is shown, because SetSlots calls each one without
    // a check.
    for (int day = 0; day <= lastDay; ++day) popup.slots[day] = Slot(panel, day);

    TextButton(panel, Localize("DailyCollect"), {.at = {-184, -370}, .size = {244, 116}})
        .Bind("TouchClose", popup, &PopupDailyBonus::TouchClose);
    // The offer is fixed when the layout is built, while the popup copies the index when it is
    // shown; the two agree as long as the index does not change in between. An index outside the
    // series gives a button without amounts.
    TripleButton(panel, RewardOfDay(GLOBAL::DailyBonusIndex)).Bind("TouchAd", popup, &PopupDailyBonus::TouchAd);

    const Notice notReady = AdNotReadyNotice(root);
    notReady.ok.Bind("TouchCLoseNotReady", popup, &PopupDailyBonus::TouchCLoseNotReady);
    popup.gNotready = notReady.object;
}

void FlyDailyReward(Object& layer, DailyReward reward, int multiplier) {
    // Takes a point 58 below the top of the stage, whose origin is at the centre, into the layer's
    // own coordinates. On a stage 1334 high that is y = 609.
    const auto counter = [&layer](float x) { return Vec2(layer.ToLocal({x, StageSize().y / 2 - 58, 0})); };
    // 10 icons for the plain reward and 18 for the tripled one, for each currency paid.
    const int count = 6 + 4 * multiplier;
    if (reward.coins > 0) FlyIcons(layer, "icons/coin", {-40, 0}, counter(-160), count);
    if (reward.cash > 0) FlyIcons(layer, "icons/cash", {40, 0}, counter(70), count);
    SparkleBurst(layer, {});
}

} // namespace Common::Popup
