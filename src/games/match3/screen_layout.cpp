/*
 * Builds the level screen in code: BuildScreen adds the components, lets the helpers create the
 * objects they steer, and links the two through references. What the helpers return is kept by the
 * session, field, control or runner. Several parts start hidden or with empty text, to be shown
 * and filled during play. The order of calls matters, since later siblings are drawn over earlier
 * ones and some links are read from objects set up before.
 */
#include "framework/debug/debug_commands.h"
#include "framework/framework.h"
#include "games/common/hud_layout.h"
#include "games/match3/control_assistant.h"
#include "games/match3/field_assistant.h"
#include "games/match3/level_runner.h"
#include "games/match3/session_assistant.h"
#include "games/match3/view/particle_effect.h"

namespace match3 {

using namespace engine;
using namespace kit;
using namespace QZ::UI::Btn;

namespace {

constexpr Color berry = Rgb(0xB03A62);
constexpr float movesWidth = 112;

Text& AddMoveCounter(const games::Hud& hud) {
    Object& pill = *Icon(hud.shelf, "match3/moves_pill",
                         {.at = {movesWidth / 2, 0}, .size = {movesWidth, 92}, .anchor = anchor::left})
                        .object;
    Label(pill, Localize("QuorzelMoves"), {.at = {0, -22}, .size = {98, 26}}, smallText.Colored(white));
    Text& number = Label(pill, "", {.at = {0, 13}, .size = {98, 52}}, Outlined(48, berry));
    number.object->Add<PulseOnChange>();
    return number;
}

GoalBlockHandler& AddGoalIcon(Object& slot) {
    auto& icon = Icon(slot, {}, {.at = {0, 15}, .size = {58, 58}}).object->Add<GoalBlockHandler>();
    icon.effect = icon.object->HiddenChild("Effect");
    icon.effect->Add<ParticleEffect>(
        ParticleDef{.art = "ui/sparkle", .count = 7, .speed = {70, 130}, .size = {0.35f, 0.6f}, .colors = {gold}},
        ParticleEffect::Options{.sortingOrder = 1, .killAfterLifetime = false});
    return icon;
}

scGoals& AddGoalDisplay(const games::Hud& hud) {
    // Leaves a gap of 8 beside the move counter: a shelf 600 wide gives the goals 600 - 112 - 8 =
    // 480.
    const float width = hud.shelf.Size().x - movesWidth - 8;
    Object& well = Well(hud.shelf, {.at = {-width / 2, 0}, .size = {width, 92}, .anchor = anchor::right});
    auto& goals = well.Child("Objective", {.size = {width - 6, 92}}).Add<scGoals>();
    // One index ties the slot, image, text and check of a goal together. All slots are made up
    // front and hidden, so a level only has to show those it needs.
    for (int k = 0; k < maxGoals; ++k) {
        Object& slot = goals.object->HiddenChild("Goal");
        slot.Add<PopIn>();
        goals._gGoals[k] = slot;
        goals._gImage[k] = AddGoalIcon(slot);
        goals._gText[k] =
            Label(slot, "", {.at = {0, -28}, .size = {-6, 28}, .stretch = Stretch::Width}, bodyText.Sized(24));
        goals._gCheck[k] = Icon(slot, "ui/badge_check", {.at = {0, -24}, .size = {38, 38}}).object;
    }
    return goals;
}

// The key serves as both the object's name and its text. A banner starts hidden, so callers turn
// it on.
Object& AddBanner(Object& parent, std::string_view textKey, const Place& place) {
    Object& banner = parent.HiddenChild(std::string(textKey), place);
    banner.order = 10;
    banner.Add<Fill>(berry, place.size.y / 2);
    banner.Add<PopIn>();
    Label(banner, Localize(textKey), {.size = place.size - Vec2(40, 10)}, bodyText.Colored(cream));
    return banner;
}

template <typename Booster>
Booster& AddBooster(Object& row, std::string_view icon, int place) {
    // 54 is half a button, and a pitch of 136 leaves 28 between buttons 108 wide.
    Object& object = row.Child(Booster::objectName, {.at = {margin + 54 + 136 * place, 0}, .size = {108, 108}});
    auto& booster = object.Add<Booster>();
    Icon(object, "ui/button_booster");
    Icon(object, icon, {.at = {0, 5}, .size = {68, 68}});
    booster.tCount = Badge(object, "", {.at = {44, 44}});
    booster._gPlus = Icon(object, "ui/badge_plus", {.at = {44, 44}}).object;
    // The place keeps the names apart: the hammer binds TouchItem:0 and the shuffle TouchItem:1.
    MakeButton(object).Bind(fmt::format("TouchItem:{}", place), booster, [&booster] { booster.TouchItem(false); });
    return booster;
}

// A turning halo behind the button, and a word over the board.
Object& AddArmedMarker(Object& hammerButton) {
    Object& marker = hammerButton.HiddenChild("Active");
    // The button's icons exist already, so the marker has to move to the front of the list to be
    // drawn behind them.
    marker.SetSiblingIndex(0);
    Rays(marker, {.size = {260, 260}});
    Object& halo = marker.Child("Halo", {.size = {134, 134}});
    halo.Add<Fill>(gold, 50);
    Breathe(halo, 0.06f, 0.9f);
    // Switched on for good, so the hint follows the marker's own state.
    AddBanner(marker, "QuorzelHammerHint", {.at = {428, 72}, .size = {440, 48}}).SetActive(true);
    return marker;
}

Object& AddBoosters(const games::Hud& hud, ControlAssistant& control) {
    Object& row = hud.root.Child("Boosters", {.at = {0, hud.bottomRowY}, .anchor = anchor::bottomLeft});
    control.hammer = AddBooster<scItemHammer>(row, "icons/hammer", 0);
    control.hammer->_gActive = AddArmedMarker(*control.hammer->object);
    control.shuffle = AddBooster<scItemShuffle>(row, "icons/shuffle", 1);
    QF::Debug::valueSet.Connect(control, [&control](std::string_view) {
        control.hammer->SetValue();
        control.shuffle->setValue();
    });
    return row;
}

Object& AddClearEffect(Object& screen) {
    // One above the popups' depth, so the confetti falls over them. The inner object is returned,
    // so the layer itself stays on.
    Object& effect = Layer(screen, "Celebration", depth::popups + 1).HiddenChild("ClearEffect");
    Confetti(effect, {.at = {0, -100}});
    return effect;
}

// The place is that of its feet.
Object& AddMouse(Object& parent, const Place& place) {
    Object& mouse = parent.Child("Mascot", place);
    // 68 is half the height of 136, which puts the image's lower edge on the object's origin.
    Icon(mouse, "mascots/mouse", {.at = {0, 68}, .size = {160, 136}});
    Breathe(mouse, 0.02f);
    return mouse;
}

} // namespace

LevelTest& BuildScreen(Object& screen) {
    auto& session = screen.Add<SessionAssistant>();
    auto& field = screen.Add<FieldAssistant>();
    auto& control = screen.Add<ControlAssistant>();
    auto& runner = screen.Add<LevelTest>(); // Last, since it starts a level as it wakes.

    const games::Hud hud = games::AddHud(screen, session, {.counters = 3, .hue = RibbonHue::Teal, .hasSkin = true});
    field.objectiveSetter = hud.root.Add<QVObjectiveSetter>();
    field.objectiveSetter->levelText = hud.level;
    field.objectiveSetter->moveCountText = AddMoveCounter(hud);
    // One display serves all four, so a change made through one reference is seen by the others.
    runner.goals = field.goals = control.goGoals = session.goGoals = AddGoalDisplay(hud);
    runner.gUi = hud.root;
    // Read only after AddHud, which was given the session.
    runner.gSkip = session.gSkip;
    runner.gItem = AddBoosters(hud, control);
    Backdrop(screen, "match3/backdrop");
    // A child of the booster row, so it disappears whenever the row is hidden.
    AddMouse(*runner.gItem, {.at = {392, -66}});
    runner.gGuide = AddMouse(hud.root, {.at = {-285, -568}});

    // The board shares the top bar's canvas, so that collected pieces can fly over it.
    Object& inGame = hud.root.Child("InGame");
    // First among the siblings, so the board is drawn below the shelf and the boosters.
    inGame.SetSiblingIndex(0);
    Icon(inGame, "match3/board", {.at = {0, -6}});
    field.slotFolder = inGame.Child("SlotFolder", {.at = {0, -9}, .size = {694, 822}});
    session.gNoMatches = AddBanner(inGame, "QuorzelNoMatches", {.at = {0, 300}, .size = {560, 72}});
    session.gClearEff = AddClearEffect(screen);
    control.tutorial = hud.root.Child("Tutorial").Add<TutorialGuide>();
    control.scLevelTest = runner;
    runner.gInGame = inGame;
    return runner;
}

void RegisterScreen() {
    SceneHandler::RegisterScreen(DEFINE::SCENE::QUORZEL, BuildScreen);
}

} // namespace match3
