/*
 * Builds the playing screen and hands its parts to the game component, which is added first so
 * that the later steps can fill its fields. The board must come before the lessons, because the
 * factory's object carries the camera that the first lesson points with.
 */
#include "games/untangle/screen_layout.h"

#include "games/common/hud_layout.h"
#include "games/untangle/board_layout.h"
#include "games/untangle/controller.h"

namespace Knotwhirl {

using namespace engine;
using namespace kit;
using namespace Tutorial;

namespace {

// Builds what the lessons share: a hidden root with a card and its message. Whatever is added
// under the root, such as the finger, appears and disappears with the lesson.
template <typename Lesson>
Lesson& AddLesson(KnotwhirlGameTutorialManager& manager) {
    Object& root = manager.object->HiddenChild("Lesson", fillParent);
    Object& note = Card(root, {.at = {0, 366}, .size = {610, 108}});
    note.Add<PopIn>();
    auto& lesson = root.Add<Lesson>();
    lesson._messageText = Label(note, "", {.at = {0, 3}, .size = {560, 84}});
    lesson._messageText->object->template Add<PulseOnChange>();
    // The manager runs the first lesson that fits the level, so the order of the AddLesson calls
    // is the order of preference.
    manager._tutorials.push_back(lesson);
    return lesson;
}

KnotwhirlGameTutorialManager& AddTutorials(Object& hud, Camera& camera) {
    auto& manager = hud.Child("Tutorials", fillParent).Add<KnotwhirlGameTutorialManager>();
    auto& first = AddLesson<KnotwhirlGameTutorial1>(manager);
    first._camera = camera;
    first._fingerObject = first.object->Child("Finger");
    // The fingertip rests just under the number.
    HintHand(*first._fingerObject, {.at = {8, KnotwhirlGameTutorial1::fingerDrop - 18}});
    AddLesson<KnotwhirlGameTutorial2>(manager);
    return manager;
}

} // namespace

void LayOutScreen(Object& screen) {
    auto& game = screen.Add<KnotwhirlGameMain>();
    screen.Add<KnotwhirlGameStarter>(game);
    games::AddMascot(AddScenery(screen), "mascots/cat", {-200, -600}, 226);
    game._knotwhirlFactory = AddBoard(screen, BoardUse::Playing);

    const games::Hud hud = games::AddHud(screen, game, {.hue = RibbonHue::Teal});
    game._levelText = hud.level;
    game._leftCrossedLineText = games::AddCounter(hud, 0, 1, "knotwhirl/icon_crossed", Localize("Knotwhirl_Crossed"));
    // The camera turns board positions into stage positions for the finger.
    game._tutorialManager = AddTutorials(hud.root, *game._knotwhirlFactory->object->Get<Camera>());
    game.confetti = Confetti(Layer(screen, "ClearEffect", depth::overlay), {.at = {0, 330}});
}

} // namespace Knotwhirl
