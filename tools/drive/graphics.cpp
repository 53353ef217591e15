#include "drive/graphics.h"

#include "platform/window.h"

namespace drive {

engine::Renderer& SharedRenderer() {
    struct Graphics {
        platform::Window window{platform::Window::Kind::Offscreen, "burrowick-drive", engine::Vec2(200)};
        engine::Renderer renderer;
    };
    static auto* graphics = new Graphics; // Never destroyed: static textures may outlive any owner.
    return graphics->renderer;
}

} // namespace drive
