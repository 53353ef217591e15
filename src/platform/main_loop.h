#pragma once

#include <chrono>

#include "engine/render/renderer.h"
#include "platform/window.h"

union SDL_Event;

namespace engine {
class World;
}

namespace platform {

// Runs a world in a window: sixty steps of logic a second, and as many pictures as the machine can draw.
class MainLoop {
public:
    MainLoop(Window& window, engine::World& world);

    // Until the world asks to quit, as the window's close button does, and agrees; or until SIGTERM or SIGINT.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void RunDueSteps();
    void Draw();
    void SetMinimised(bool value);

    Window& window;
    engine::World& world;
    engine::Renderer renderer;
    Clock::time_point nextStep = Clock::now();
    Clock::time_point lastTouch;
    bool minimised = false;
    bool signalled = false; // Told to end, by SIGTERM or SIGINT.
    bool exposed = true;
};

} // namespace platform
