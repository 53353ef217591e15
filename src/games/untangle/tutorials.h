#pragma once

#include "engine/render/view.h"
#include "engine/ui/text.h"
#include "games/untangle/interfaces.h"

namespace Knotwhirl::Tutorial {

class IKnotwhirlGameTutorial {
public:
    virtual ~IKnotwhirlGameTutorial() = default;

    virtual int EnableLevel() const = 0;
    virtual void Initialize(IKnotwhirlGameManager& gameManager) = 0;
    virtual void StartTutorial() = 0;
    virtual void EndTutorial() = 0;
    // Whether it belongs to the level on the board.
    virtual bool IsFulfilled() const = 0;
    virtual void OnPointSelected(Game::IPoint& point, bool selected) = 0;
    virtual void OnPointSwapped() = 0;
};

// A lesson that shows a note until the first swap. Its object, which holds all that it shows, is hidden otherwise.
class KnotwhirlGameTutorial : public engine::Component, public IKnotwhirlGameTutorial {
public:
    engine::Ref<engine::Text> _messageText;

    void Initialize(IKnotwhirlGameManager& gameManager) override { _gameManager = &gameManager; }
    void EndTutorial() override { object->SetActive(false); }
    bool IsFulfilled() const override { return _gameManager->MapData().Level == EnableLevel(); }
    void OnPointSwapped() override { EndTutorial(); }

protected:
    void Say(std::string_view key);

    IKnotwhirlGameManager* _gameManager = nullptr;
};

// Leads the finger to one point and then to another, with all the others disabled.
class KnotwhirlGameTutorial1 : public KnotwhirlGameTutorial {
public:
    static constexpr int FirstPointIndex = 0, SecondPointIndex = 1;
    static constexpr const char* FirstMessageKey = "Knotwhirl_Tutorial1_1";
    static constexpr const char* SecondMessageKey = "Knotwhirl_Tutorial1_2";
    static constexpr float fingerDrop = 50; // Stage units below its point.

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Object> _fingerObject;

    int EnableLevel() const override { return 1; }
    void StartTutorial() override;
    void OnPointSelected(Game::IPoint& point, bool selected) override;

private:
    bool ActiveStep(int pointIndex, std::string_view messageKey);

    engine::Ref<Game::IPoint> _currentTargetPoint;
};

// Two notes and a free hand. The second shows once in a run of the app.
class KnotwhirlGameTutorial2 : public KnotwhirlGameTutorial {
public:
    static constexpr const char* FirstMessageKey = "Knotwhirl_Tutorial2_1";
    static constexpr const char* SecondMessageKey = "Knotwhirl_Tutorial2_2";

    int EnableLevel() const override { return 2; }
    void StartTutorial() override { Say(FirstMessageKey); }
    void OnPointSelected(Game::IPoint& point, bool selected) override;

private:
    int _stepCount = 0;
};

// Runs the first of its tutorials that fits the level.
class KnotwhirlGameTutorialManager : public engine::Component {
public:
    std::vector<engine::Ref<KnotwhirlGameTutorial>> _tutorials;

    void Initialize(IKnotwhirlGameManager& gameManager);
    void StartTutorial();
    void EndTutorial();
    void OnPointerSelected(Game::IPoint& point, bool selected);
    void OnPointerSwapped();

private:
    engine::Ref<KnotwhirlGameTutorial> _currentTutorial;
};

} // namespace Knotwhirl::Tutorial
