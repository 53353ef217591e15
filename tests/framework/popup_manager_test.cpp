/*
 * Opens, queues, stacks and closes popups and switches screens, checking who may receive touches
 * at each point. The fixture registers builders for popups and screens before it spawns the scene
 * handler, and the tests then reach the current screen's popup manager through PopupMgr::Inst. The
 * gates they watch are the globals bTouch and bPopupShow, the blocker and a hit test at the
 * origin.
 */
#include "bare_app.h"
#include "engine/input/input.h"
#include "engine/input/touchable.h"

namespace {

using namespace Common::Popup;
using enum DEFINE::POPUP;
using DEFINE::SCENE;
using engine::Object;

struct Probe : BasePopup {
    void OnShowPopup(const std::any& data) override {
        BasePopup::OnShowPopup(data);
        // The pointer form of any_cast yields null for another type instead of throwing, so moves
        // stays -1 unless retry data arrives.
        if (const auto* record = std::any_cast<PopupRetryData>(&data)) moves = record->MovedCount;
    }
    int moves = -1;
};

struct Visits : engine::Component {
    void OnEnable() override {
        ++count;
        // Opening a popup from OnEnable works only if the game type and the screen's popup manager
        // are set before the screen is enabled.
        if (GLOBAL::gameType == DEFINE::GAMETYPE::Quorzel) PopupMgr::Inst->ShowPopup(SLIDE_LEVEL);
    }
    int count = 0;
};

class Screens : public BareApp {
protected:
    Screens() {
        FinishTutorial();
        for (const auto id : {POPUP_CONFIG, SLIDE_RETRY, SLIDE_LEVEL, POPUP_NEEDCOIN2, POPUPSTAR, POPUP_GAME_NEW}) {
            RegisterPopup(id, [](Object& root) {
                root.Child("Button", {.size = {100, 100}}).Add<engine::Touchable>();
                root.Add<Probe>();
            });
        }
        // Builds a root without a popup component, for the test of popups that cannot open.
        RegisterPopup(POPUP_TERMS, [](Object&) {});
        for (const SCENE scene : {SCENE::NEW_LOBBY, SCENE::RONDABEL, SCENE::QUORZEL})
            SceneHandler::RegisterScreen(scene, [](Object& root) { root.Add<Visits>(); });
        Spawn<SceneHandler>();
    }

    // The cast holds only for popups built with a Probe, as those registered in the loop are.
    static Probe* Top() { return static_cast<Probe*>(PopupMgr::Inst->GetLastPopupInActivePopupList()); }
    static bool Blocked() { return engine::HitTest({0, 0}) != nullptr; }
};

TEST_F(Screens, APopupHoldsTheGatesUntilItHasOpenedAndFreesThemWhenItCloses) {
    // With game time stopped, the popup must still open and close, so its animation cannot depend
    // on scaled time.
    engine::Time::SetScale(0);
    GLOBAL::bTouch = false;
    PopupMgr::Inst->ShowPopup(POPUP_CONFIG);
    const engine::Ref<Probe> popup = Top();
    Run(0.15f);
    EXPECT_TRUE(GLOBAL::bPopupShow && !GLOBAL::bTouch && Blocked());
    Run(0.1f);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_EQ(popup->object->scale, engine::Vec3(1));

    PopupMgr::Inst->HidePopup();
    // The gates are free at once, though the closing popup is removed only during the run that
    // follows.
    EXPECT_TRUE(!GLOBAL::bPopupShow && GLOBAL::bTouch && !Blocked());
    Run(0.2f);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(PopupMgr::Inst->goParent->Children().empty());
}

TEST_F(Screens, OnlyTheOldestWaitingRequestOpensAndWithItsFirstData) {
    PopupMgr& popups = *PopupMgr::Inst;
    popups.ShowPopup(POPUP_CONFIG);
    popups.ShowPopup(SLIDE_RETRY, PopupRetryData{4});
    popups.ShowPopup(SLIDE_RETRY, PopupRetryData{9});
    popups.ShowPopup(SLIDE_LEVEL);
    Run(0.5f);
    EXPECT_EQ(audio.Played().size(), 1u);
    popups.HidePopup();
    // The waiting request opens on the next step, not within HidePopup. It carries 4, as the
    // repeated request with 9 was ignored, and SLIDE_LEVEL is dropped altogether.
    EXPECT_FALSE(Top());
    world->Step();
    ASSERT_TRUE(Top());
    EXPECT_EQ(std::tuple(popups.curIdx, Top()->moves), std::tuple(SLIDE_RETRY, 4));
    popups.HidePopup();
    Run(0.5f);
    EXPECT_FALSE(Top());
}

TEST_F(Screens, StackedPopupsShowOneAtATime) {
    PopupMgr& popups = *PopupMgr::Inst;
    popups.ShowPopup(POPUP_CONFIG);
    Object& lower = *Top()->object;
    popups.ShowPopup(SLIDE_RETRY, PopupQuitGameData{4}, true);
    EXPECT_EQ(Top()->moves, -1);
    EXPECT_FALSE(lower.IsActive());
    popups.HidePopup();
    EXPECT_TRUE(lower.IsActive() && GLOBAL::bPopupShow && popups.gBlocker->IsActive());
    // curIdx keeps the id of the popup just closed, although the lower one is showing again.
    EXPECT_EQ(popups.curIdx, SLIDE_RETRY);
}

TEST_F(Screens, TheStarHelpReturnsToTheGameListAndTheTutorialsPromptHasNoBlocker) {
    PopupMgr& popups = *PopupMgr::Inst;
    popups.bAlready = true;
    popups.ShowPopup(POPUPSTAR);
    popups.HideStarPopup();
    EXPECT_EQ(Top()->type, POPUP_GAME_NEW);
    popups.HideStarPopup();
    EXPECT_FALSE(Top());

    GLOBAL::bNewTuto = true;
    popups.ShowPopup(POPUP_NEEDCOIN2);
    EXPECT_FALSE(popups.gBlocker->IsActive());
}

TEST_F(Screens, APopupThatCannotOpenLeavesTheGatesOpen) {
    int errors = 0;
    // No such popup, an id outside the list, one that the fixture leaves unregistered, and one
    // whose builder adds no popup. As bTouch starts false, finding it true shows that the failure
    // itself reopened the gate.
    for (const auto id : {NONE, DEFINE::POPUP{99}, POPUP_QUIT, POPUP_TERMS}) {
        GLOBAL::bTouch = false;
        PopupMgr::Inst->ShowPopup(id);
        EXPECT_TRUE(GLOBAL::bTouch && !GLOBAL::bPopupShow && !Blocked());
        EXPECT_EQ(engine::LoggedErrorCount(), ++errors);
    }
}

TEST_F(Screens, AScreenIsBuiltOnceAndHasItsOwnPopups) {
    const engine::Ref<PopupMgr> lobbyPopups = PopupMgr::Inst;
    lobbyPopups->ShowPopup(POPUP_CONFIG);
    GLOBAL::bTouch = false;
    SceneHandler::SetScene(SCENE::RONDABEL);
    EXPECT_TRUE(GLOBAL::bTouch && !GLOBAL::bPopupShow && !Blocked() && engine::GetInput().uiDetection);
    EXPECT_EQ(GLOBAL::gameType, DEFINE::GAMETYPE::Rondabel);
    EXPECT_NE(PopupMgr::Inst, lobbyPopups);

    SceneHandler::SetScene(SCENE::RONDABEL);
    SceneHandler::SetScene(SCENE::NEW_LOBBY);
    EXPECT_EQ(std::tuple(GLOBAL::gameType, engine::GetInput().uiDetection), std::tuple(DEFINE::GAMETYPE::NONE, false));
    EXPECT_EQ(PopupMgr::Inst, lobbyPopups);
    SceneHandler::SetScene(SCENE::RONDABEL);
    // The lobby's screen has a Visits too, so finding one means that the hidden screen is left out
    // and Rondabel's was not built twice. Its count is 3 because setting the current scene again
    // enables it anew.
    ASSERT_EQ(engine::FindComponents<Visits>().size(), 1u);
    EXPECT_EQ(engine::FindComponent<Visits>()->count, 3);
}

TEST_F(Screens, AScreenCanOpenAPopupAsItFirstShows) {
    SceneHandler::SetScene(SCENE::QUORZEL);
    ASSERT_TRUE(Top());
    EXPECT_TRUE(GLOBAL::bPopupShow);
}

} // namespace
