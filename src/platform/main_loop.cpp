#include "platform/main_loop.h"

#include <SDL.h>

#include <map>
#include <thread>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::chrono::nanoseconds stepLength(1'000'000'000 / 60);
// After a longer stall than this the game picks up where it was, rather than racing to catch up.
constexpr int mostStepsAtOnce = 12;
// A step that is nearly due runs now, or the jitter of a 60 Hz display would show as skipped and doubled frames.
constexpr std::chrono::milliseconds earliness(3);
// Left alone this long, nothing moves but the idle animations: breathing, drifting clouds, swaying trees. Every third
// picture of those is enough, and leaves the processor to whatever else the player is doing.
constexpr std::chrono::seconds restAfter(6);
constexpr int stepsPerPictureAtRest = 3;
constexpr int mouseFinger = 0;

const std::map<SDL_Keycode, Key> keys = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_F1, Key::Console},
};

} // namespace

MainLoop::MainLoop(Window& window, World& world) : window(window), world(world) {
    StageFit(window.Pixels()).Apply();
    lastTouch = Clock::now() - restAfter / 2; // The title and the first pictures need less than a long shot does.
}

void MainLoop::Run() {
    SetStageCapture([this](const Object& root) { return renderer.Photograph(root, StageFit(window.Pixels())); });
    while (!signalled && !world.QuitAgreed()) {
        SDL_Event event;
        // Minimised, the game stands still as it would behind another app, and only an event wakes it.
        if (minimised && SDL_WaitEventTimeout(&event, 250)) Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        if (minimised) continue;
        RunDueSteps();
        Draw();
        if (world.GetInput().FirstFinger()) lastTouch = Clock::now();
        const bool resting = Clock::now() - lastTouch > restAfter;
        std::this_thread::sleep_until(nextStep - earliness + (resting ? stepsPerPictureAtRest - 1 : 0) * stepLength);
    }
    world.NotifyQuit();
    SetStageCapture({});
}

void MainLoop::RunDueSteps() {
    StageFit(window.Pixels()).Apply();
    const Clock::time_point due = Clock::now() + earliness;
    nextStep = std::max(nextStep, due - mostStepsAtOnce * stepLength);
    for (; nextStep <= due && !signalled && !world.quitRequested; nextStep += stepLength) world.Step();
}

void MainLoop::Draw() {
    const bool changed = renderer.Draw(world.Root(), StageFit(window.Pixels())).changed;
    if (!std::exchange(exposed, false) && !changed) return;
    renderer.Present();
    window.Swap();
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        // Only SIGTERM and SIGINT, since the window's close button asks the world instead. Nobody is there to answer.
        case SDL_QUIT: signalled = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_APP_WILLENTERBACKGROUND: SetMinimised(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetMinimised(false); break;
        case SDL_TEXTINPUT: world.GetInput().QueueText(event.text.text); break;
        case SDL_MOUSEWHEEL: world.GetInput().QueueWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
            lastTouch = Clock::now();
            if (const auto key = keys.find(event.key.keysym.sym); key != keys.end()) {
                if (!event.key.repeat || key->second != Key::Back) world.GetInput().QueueKey(key->second);
            }
            break;
        default: HandlePointer(event);
    }
}

void MainLoop::HandleWindow(const SDL_Event& event) {
    exposed = true;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: world.quitRequested = true; break; // The world may have something to say first.
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world.NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    }
}

void MainLoop::HandlePointer(const SDL_Event& event) {
    Input& input = world.GetInput();
    if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) lastTouch = Clock::now();
    const auto fromShare = [this](Vec2 share) {
        return StageFit(window.Pixels()).FromPointer(share * window.Pixels());
    };
    const auto fromMouse = [&](int x, int y) { return fromShare(Vec2(x, y) / window.Points()); };
    const auto finger = [&event] { return 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF); };
    switch (event.type) {
        case SDL_MOUSEMOTION: input.QueueMove(mouseFinger, fromMouse(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.QueueDown(mouseFinger, fromMouse(event.button.x, event.button.y));
            if (event.button.button == SDL_BUTTON_RIGHT)
                input.QueueSecondary(fromMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueueUp(mouseFinger);
            break;
        case SDL_FINGERDOWN: input.QueueDown(finger(), fromShare({event.tfinger.x, event.tfinger.y})); break;
        case SDL_FINGERMOTION: input.QueueMove(finger(), fromShare({event.tfinger.x, event.tfinger.y})); break;
        case SDL_FINGERUP: input.QueueUp(finger()); break;
    }
}

void MainLoop::SetMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    nextStep = Clock::now();
    world.NotifyPause(value);
}

} // namespace platform
