#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Button;
class Object;
class SaveFile;
class Text;
class World;
} // namespace engine

namespace app {

// Before the game closes, it tries once more to write what is pending. Where that fails, the game stays open with a
// notice that says so, and lets the player try again or quit all the same.
class QuitCheck {
public:
    // Answers the world's mayQuit while it lives, by the run's last write.
    QuitCheck(engine::SaveFile& save, engine::World& world, std::function<bool()> lastWrite);
    ~QuitCheck();
    QuitCheck(const QuitCheck&) = delete;
    QuitCheck& operator=(const QuitCheck&) = delete;

private:
    bool MayQuit();
    void ShowNotice();
    void TryAgain();
    void QuitAnyway();

    engine::SaveFile& save;
    engine::World& world;
    std::function<bool()> lastWrite;
    engine::Ref<engine::Object> panel; // Of the notice, once it is shown.
    engine::Ref<engine::Text> message;
    bool quitAnyway = false;
};

// The pieces of the notice that the check works on.
struct UnsavedQuitNotice {
    engine::Object& layer; // The owner of the buttons' handlers.
    engine::Object& panel;
    engine::Text& message;
    engine::Button& quitAnyway;
    engine::Button& tryAgain;
};
// The notice over every screen, under `root`, with those words.
UnsavedQuitNotice LayOutUnsavedQuit(engine::Object& root, std::string words);

} // namespace app
