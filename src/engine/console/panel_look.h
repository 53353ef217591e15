#pragma once

#include <memory>

#include "engine/render/drawable.h"

struct ImFontAtlas;
struct ImGuiContext;
struct ImGuiStyle;

namespace engine {

class Texture;

// Shared by all panels.
ImFontAtlas& PanelFont();

// Sizes for a finger, in the game's colours.
void StylePanel(ImGuiStyle& style);

// Paints the last frame of an ImGui context into its object's rectangle.
class PanelPicture : public Drawable {
public:
    void Show(std::shared_ptr<ImGuiContext> rendered) { context = std::move(rendered); }
    void Draw(Painter& painter) override;

private:
    std::shared_ptr<ImGuiContext> context;
    std::shared_ptr<Texture> glyphs;
};

} // namespace engine
