/*
 * Connects the screens around a game to its events. UIMessenger shows the menu before the game,
 * the one after it, or neither, and passes the home button on as a signal. TutorialConttroller
 * stops its running hint tween as soon as the player aims, cancels or shoots, and ButtonCallbacks
 * reloads the scene.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Game {

using UIButtonEvent = engine::Signal<>;

// Switches between a menu before the game and one after it.
class UIMessenger : public engine::Component {
public:
    engine::Ref<engine::Object> preGameMenu, postGameMenu, snapshotArea, scoreText;
    UIButtonEvent onHomeButton;

    void setPreGameUI() { ShowMenus(true, false); }
    void setPostGameUI(int _score);
    void removeUI() { ShowMenus(false, false); }
    void setScore(int /*_score*/) {}
    void triggerHomeButton() { onHomeButton.Emit(); }
    void triggerShareButton() {}
    void triggerVideoButton() {}

    // scoreText is the object and _scoreText its text component. The lookup must come before
    // setPostGameUI, which writes the score through _scoreText.
    void Awake() override { _scoreText = scoreText->Get<engine::Text>(); }

private:
    void ShowMenus(bool preGame, bool postGame);

    engine::Ref<engine::Text> _scoreText;
};

// Hint texts that a theme tells about aims and shots.
class TutorialConttroller : public engine::Component {
public:
    engine::Ref<engine::Text> firstStartupText, firstDragText, secondStartupText, secondDragText;
    float tweenDuration = 0.3f;

    void setup(int /*_playCount*/) {}
    void onSwipeStart() { _currentTweenSeq.Kill(); }
    void onSwipeCancel() { _currentTweenSeq.Kill(); }
    void onShotFired() { _currentTweenSeq.Kill(); }
    void disableSelf() { object->SetActive(false); }

private:
    engine::Tween _currentTweenSeq;
};

class ButtonCallbacks : public engine::Component {
public:
    void reloadScene();
    void testFunction(engine::Vec2 /*_pos*/) {}
};

} // namespace Game
