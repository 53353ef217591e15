#pragma once

#include "engine/ui/text.h"
#include "games/ballshot/touch_adapter.h"
#include "games/ballshot/variants/quiz_board.h"

namespace Game {

// The endless mode in which quiz k has k stars at random places, each shown a quiz ahead by a marker.
class EndlessLogic : public QuizBoard, public IGameLogic {
public:
    struct Traits {
        bool mirrored = false; // A second ball is shot the opposite way.
        bool trails = false;
        bool wakesBalls = false; // When a new quiz's stars appear.
        bool listensToStay = false;
        bool findsBallByName = false;
    };

    explicit EndlessLogic(const Traits& traits) : traits(traits) { listensToStay = traits.listensToStay; }

    const Traits traits;
    Vec2 randomGenerationRegionSize{9, 16}; // Half the width and height.
    engine::Layout previewPrefab, obtainParticlePrefab, obtainLargeParticlePrefab, clearParticlePrefab;
    engine::Layout linePrefab, swipePointGuidePrefab, trailPrefab;
    engine::Ref<engine::Object> scoreTextObject, darkCurtainObject;

    engine::Ref<engine::Object> _ballToMirror;
    ballshot::Objects _drawnLines, _previewItems;
    int _score = 0;

    void enableArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3 worldStartPoint) override;
    void rotateArrow(Vec2 start, Vec2 current, Vec3 worldSwipeVector) override;
    void disableArrow() override;
    void shootBall(Vec2 swipeVector, Vec3 worldSwipeVector) override;
    void reset() override { Restart(); }
    void onTouchStart(Vec2, Vec3) override {}
    void onSwipeStart(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3 worldStartPoint) override;
    void onSwipeSustain(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) override;
    void onSwipeEnd(Vec2 start, Vec2 current, Vec3 worldSwipeVector, Vec3) override;

    void Awake() override;

private:
    // A ball that the drag shoots, with its arrow; the mirrored one's `way` is -1.
    struct Shooter {
        engine::Ref<engine::Object> ball, arrow;
        float way;
    };

    void OnBoardBuilt(InGameTheme& content) override;
    void OnFirstQuiz() override { PlacePreview(); }
    void OnStarTouched(engine::Object& star) override;
    void Retire(engine::Object& star) override;
    void OnQuizCleared() override { StartRoutine(ClearChain()); }
    void OnGameOver() override;

    void HideAim();
    void PlacePreview();
    engine::Routine ClearChain();
    void NextQuiz();

    std::vector<Shooter> shooters;
    engine::Ref<engine::Object> _swipePointGuide;
};

// These three run in the engine's physics.
struct InGameLogics : EndlessLogic {
    InGameLogics() : EndlessLogic({.trails = true, .wakesBalls = true}) {}
};
struct InGameLogicsPhysX : InGameLogics {};
struct InGameLogicsPhyXMirrored : EndlessLogic {
    InGameLogicsPhyXMirrored() : EndlessLogic({.mirrored = true, .trails = true, .listensToStay = true}) {}
};

// These two stand beside a PhysicsWorldComponent.
struct InGameLogicsMirrored : EndlessLogic {
    InGameLogicsMirrored() : EndlessLogic({.mirrored = true}) {}
};
struct InGameLogicsRandom : EndlessLogic {
    InGameLogicsRandom() : EndlessLogic({.findsBallByName = true}) {}
};

// Restarts the game when the object tagged "ReplayPopup" is touched.
class InGameTouchMirrored : public InGameTouch {
public:
    static constexpr std::string_view replayTag = "ReplayPopup";

private:
    void OnTouchStart(const engine::Finger& finger) override;
};

} // namespace Game
