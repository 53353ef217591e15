/*
 * Builds the kit scene, in which a level can be chosen, read about and played. Each Add function
 * makes one hidden panel under the UIServer, and the pages listed in BuildKitScene decide which
 * panels show together. Control runs from Title to Map, where choosing a level sets the global
 * selection and opens Brief; its play button opens Play and starts the level, and the game's
 * callback returns to Map.
 */
#include "engine/render/view.h"
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "games/common/editor_holders.h"
#include "games/common/level_list_layout.h"
#include "games/match3/level_runner.h"
#include "games/match3/tools/counters.h"
#include "games/match3/tools/kit_components.h"
#include "games/match3/tools/page_server.h"
#include "games/match3/tools/tool_scenes.h"

namespace match3 {

using namespace engine;
using namespace kit;
using games::CPanel;

namespace {

// UIServer finds panels by object name, so the name must match an entry in the page lists, and the
// panel must sit below the server's object. The clips fade it in over 0.25 seconds and out over
// 0.15.
Object& AddPanel(UIServer& server, std::string name, int viewDepth) {
    Object& panel = server.object->HiddenChild(std::move(name));
    panel.Add<Canvas>(viewDepth);
    auto& animation = panel.Add<CPanel>();
    animation.show = CPanel::Clip{0.25f, [](Object& self, float t) { self.opacity = t; }};
    animation.hide = CPanel::Clip{0.15f, [](Object& self, float t) { self.opacity = 1 - t; }};
    return panel;
}

template <typename Kind>
void AddReading(Object& parent, std::string caption, Vec2 at, float width, const TextStyle& style) {
    // The two labels split the width between them. At x = 0 with width 164, the caption is 82 wide
    // around -41 and the value 82 wide around 41, so they meet in the middle and align to the
    // outer edges.
    Label(parent, std::move(caption), {.at = at - Vec2(width / 4, 0), .size = {width / 2, 40}},
          style.Aligned(Align::Left));
    Label(parent, "", {.at = at + Vec2(width / 4, 0), .size = {width / 2, 40}}, style.Aligned(Align::Right))
        .object->template Add<Kind>();
}

void BindPage(Button& button, UIServer& server, const std::string& page) {
    // The page name is captured by value because the caller's string is often a temporary that is
    // gone before the click.
    button.Bind("ShowPage:" + page, server, [&server, page] { server.ShowPage(page); });
}

void AddBackButton(Object& parent, UIServer& server, Vec2 at) {
    // The server remembers a single previous page, so this is a swap and not a history: after
    // going back from Brief to Map, the previous page is Brief.
    IconButton(parent, "icons/close", {.at = at}, Hue::Coral)
        .Bind("ShowPreviousPage", server, &UIServer::ShowPreviousPage);
}

void AddHowToPlay(Object& dialog) {
    const Notice help = HiddenNotice(*dialog.Parent(), "How to play", Localize("QuorzelTutorialLine"));
    Object& overlay = help.object;
    dialog.Add<scTutorialLevel>().goTutorial = {overlay};
    // Capturing the reference overlay by reference binds to the object itself, so the callback
    // does not depend on this function's locals.
    help.ok.Bind("HideTutorial", help.ok, [&overlay] { overlay.SetActive(false); });
    Button& ask = IconButton(dialog, "icons/question", {.at = {220, 170}}, Hue::Sky);
    ask.Bind("ShowTutorial", ask, [&overlay] { overlay.SetActive(true); });
}

void AddTitle(UIServer& server) {
    Object& dialog = Dialog(AddPanel(server, "Title", depth::hud),
                            {.title = "Quorzel kit", .size = {620, 680}, .hue = RibbonHue::Teal});
    Icon(dialog, "mascots/mouse", {.at = {0, 110}, .size = {260, 280}});
    BindPage(TextButton(dialog, "Levels", {.at = {0, -115}, .size = {380, 110}}), server, "Map");
    BindPage(TextButton(dialog, "Pieces", {.at = {0, -245}, .size = {380, 110}}, {.hue = Hue::Sky}), server, "Pieces");
    AddHowToPlay(dialog);
}

void AddPieces(UIServer& server) {
    Object& panel = AddPanel(server, "Pieces", depth::hud);
    Icon(panel, "match3/board");
    AddBackButton(panel, server, {310, 420});
    // The gallery has a camera of its own, one depth above the panel's canvas, which holds the
    // board picture and the back button.
    BuildPieceGallery(panel.Child("Gallery"), depth::hud + 1);
}

void AddExitButton(Object& dialog, UIServer& server) {
    Object& object = dialog.Child("Exit", {.at = {-240, -470}, .size = {100, 100}});
    auto& look = object.Add<QZ::UI::Btn::scExitBtn>();
    // Both looks must be set before the component wakes, because its Awake already switches them
    // through OnPress(false).
    look._gBtnUp = Card(object, fillParent);
    look._gBtnDown = Well(object, fillParent);
    Icon(object, "icons/home", {.at = {0, 3}, .size = {54, 54}});
    auto& button = object.Add<Button>();
    BindPage(button, server, "Title");
    button.pressChanged.Connect(look, &QZ::UI::Btn::scExitBtn::OnPress);
}

// The level and the start button are each good for one click, until the next level is chosen.
void OnLevelChosen(UIServer& server, LevelButton& level) {
    // The two globals count differently: for level 5 the first holds 4 and the second 5. Both must
    // change together.
    GLOBAL::iSelectLevel = level.level - 1;
    scGlobal::iSelectLevel = level.level;
    // The start button sits on the Brief panel, which is hidden at this moment, hence the search
    // with true.
    level._bClick = server.object->GetInChildren<StarLevelButton>(true)->_bClick = false;
    server.ShowPage("Brief");
}

void AddMap(UIServer& server) {
    Object& dialog = Dialog(AddPanel(server, "Map", depth::hud), {.title = "Levels", .size = {680, 1120}});
    ScrollView& list =
        games::BuildLevelList(dialog, {.at = {0, 40}, .size = {620, 870}}, DEFINE::MAX_LEVEL[DEFINE::GAMETYPE::Quorzel],
                              [&server](Object& button, int number) -> games::ListedLevel& {
                                  auto& level = button.Add<LevelButton>(number);
                                  level.chosen.Connect(level, [&server, &level] { OnLevelChosen(server, level); });
                                  return level;
                              });
    // The optimizer gathers the level buttons once, when it wakes, so the list must be complete by
    // then; a button added later would not be culled.
    list.object->Add<LevelMapOptimizer>();
    AddExitButton(dialog, server);
    TextButton(dialog, "Unlock all", {.at = {70, -470}, .size = {440, 100}}, {.hue = Hue::Gold})
        .Bind("UnlockAllLevels", list, [&list] { games::UnlockAllLevels(list, LevelButton::all); });
}

void AddScoreBar(Object& dialog) {
    Object& bar = Well(dialog, {.at = {0, -110}, .size = {500, 30}});
    auto& gauge = bar.Add<scScore>();
    for (int star = 0; star < 3; ++star) {
        Object& notch = *Icon(bar, "icons/star", {.size = {52, 52}, .anchor = anchor::left}).object;
        // The notch places itself whenever it is enabled, so reopening Brief for another level
        // moves the stars to that level's scores.
        notch.Add<ScoreBarNotch>(star);
        // Only the sparkle goes into goStar, so scScore hides the sparkle and leaves the star icon
        // below it visible.
        gauge.goStar.push_back(Icon(notch, "ui/sparkle").object);
    }
}

void AddBrief(UIServer& server) {
    Object& dialog = Dialog(AddPanel(server, "Brief", depth::hud + 1), {.size = {620, 640}});
    // This takes the first Text in the dialog, so it must run before the labels below are added;
    // at this point the dialog holds only what Dialog made.
    dialog.GetInChildren<Text>(true)->object->Add<LevelCounter>();
    Label(dialog, "", {.at = {0, 160}, .size = {520, 140}}).object->Add<TargetDescriptionDisplay>();
    AddReading<TargetScoreCounter>(dialog, "Target score", {0, 40}, 480, bodyText);
    AddReading<BestScoreCounter>(dialog, "Best score", {0, -20}, 480, bodyText);
    AddScoreBar(dialog);
    AddBackButton(dialog, server, {290, 290});

    Button& play = TextButton(dialog, "Play", {.at = {0, -220}, .size = {380, 110}});
    auto& start = play.object->Add<StarLevelButton>();
    // StarLevelButton emits this before it asks for the level to be played, so the Game panel is
    // switched on first.
    start.starting.Connect(server, [&server] { server.ShowPage("Play"); });
    play.Bind("OnClick", start, &StarLevelButton::OnClick);
}

void AddGame(UIServer& server) {
    Object& panel = AddPanel(server, "Game", depth::hud);
    // Sitting on the Game panel, this ties game time to the page: leaving Play disables it and,
    // with no other one enabled, stops the clock.
    panel.Add<GamePauseObject>();
    AddEditorPlayObject(panel).SetCallback([&server](bool) { server.ShowPage("Map"); });
    BuildScreen(panel).bTest = true;
}

void AddCounters(UIServer& server) {
    Object& panel = AddPanel(server, "Counters", depth::hud + 1);
    Object& left = Card(panel, {.at = {108, 52}, .size = {200, 96}, .anchor = anchor::bottomLeft});
    AddReading<MoveCounter>(left, "Moves", {0, 20}, 164, smallText);
    AddReading<Timer>(left, "Time", {0, -14}, 164, smallText);
    Object& right = Card(panel, {.at = {-108, 52}, .size = {200, 96}, .anchor = anchor::bottomRight});
    AddReading<JellyCounter>(right, "Jelly", {0, 28}, 164, smallText);
    AddReading<BlockCounter>(right, "Blocks", {0, 3}, 164, smallText);
    AddReading<SugarCounter>(right, "Sugar", {0, -22}, 164, smallText);
}

} // namespace

void BuildKitScene(Object& scene) {
    GLOBAL::gameType = DEFINE::GAMETYPE::Quorzel;
    scene.Child("Stage").Add<scBgStage>();
    scene.Add<scTutorial>();

    auto& server = scene.Child("Pages").Add<UIServer>();
    // Page names and panel names are separate: "Play" is a page without a panel of that name, and
    // shows two panels at once. The list must be filled before UIServer::Start, which copies it
    // into its lookup tables.
    server.pages = {{"Title", {"Title"}},
                    {"Pieces", {"Pieces"}},
                    {"Map", {"Map"}},
                    {"Brief", {"Brief"}},
                    {"Play", {"Game", "Counters"}}};
    server.defaultPage = "Title";
    AddTitle(server);
    AddPieces(server);
    AddMap(server);
    AddBrief(server);
    AddGame(server);
    AddCounters(server);
}

} // namespace match3
