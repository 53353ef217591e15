#include "platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/world.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr int smallestSide = 200;
constexpr int largestSide = 8192;

Vec2 SizeThatFitsTheScreen() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    return glm::round(engine::designStage * glm::min(1.f, usable.h * 0.92f / engine::designStage.y));
}

// With no display SDL quietly falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

} // namespace

Window::Window(Kind kind, const std::string& title, std::optional<Vec2> size) {
    // Software drawing frees and takes back megabytes every frame; returning them to the system costs page faults.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    // With a heap each, the workers would each keep the memory of the largest room that they ever rendered.
    mallopt(M_ARENA_MAX, 1);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Kind::Visible) {
        // The close button is the player's, and only asks; SDL_QUIT is then left to signals. Only here: a window
        // without one needs it not, and with it the leak checker's tracer once crashed at the exit of a drawing test.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    }
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (kind == Kind::Visible && !HasDisplay())) {
        throw std::runtime_error(title + " needs a display, and none could be opened.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const Vec2 points = size ? *size : SizeThatFitsTheScreen();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        Close();
        throw std::runtime_error(title + " needs OpenGL ES 3, which this computer's graphics do not offer.");
    }
    SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::Points() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Window::SetIcon(const std::string& svg) {
    engine::Picture icon = engine::RasteriseSvg(svg, 128, 128);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

std::optional<Vec2> ParseWindowSize(const std::string& text) {
    int width = 0, height = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2) return std::nullopt;
    if (glm::min(width, height) < smallestSide || glm::max(width, height) > largestSide) return std::nullopt;
    return Vec2(width, height);
}

} // namespace platform

#ifdef __SANITIZE_ADDRESS__
// The graphics driver unloads its modules at exit, after which all that they held would look leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
