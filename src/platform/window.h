#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace platform {

// A window with a current OpenGL ES 3 context.
class Window {
public:
    enum class Kind { Visible, Offscreen };

    // Without a size it is portrait, as large as suits the screen. Throws std::runtime_error, with one sentence for
    // the player, when there is no display or no OpenGL ES 3.
    Window(Kind kind, const std::string& title, std::optional<engine::Vec2> size = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::Vec2 Pixels() const;
    // The unit of mouse positions, which on a dense screen is larger than a pixel.
    engine::Vec2 Points() const;
    void SetIcon(const std::string& svg);
    void Swap();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

// Reads "750x1334".
std::optional<engine::Vec2> ParseWindowSize(const std::string& text);

} // namespace platform
