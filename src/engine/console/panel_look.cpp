/*
 * Turns the frames that Dear ImGui has built into the painter's triangles, and supplies the font
 * atlas and style for panels. GlyphSheet copies the one shared atlas into a picture, which each
 * PanelPicture makes into a texture when it first draws. Draw then walks the frame's lists and
 * commands, sets a clip for each command and passes its triangles to PaintCommand. ImGui measures
 * from the top left with y down, so corners and clips alike go through ToLocal.
 */
#include "engine/console/panel_look.h"

#include <imgui.h>

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/view.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float fontSize = 30;

Picture GlyphSheet() {
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    PanelFont().GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture sheet(width, height);
    // All four channels of a pixel get its one coverage byte: bytes 4 to 7 of the picture come
    // from coverage[1].
    for (std::size_t byte = 0; byte < sheet.rgba.size(); ++byte) sheet.rgba[byte] = coverage[byte / 4];
    return sheet;
}

ImVec4 Tint(std::uint32_t rgb, float alpha = 1) {
    const Color color = Rgb(rgb, alpha);
    return {color.r, color.g, color.b, color.a};
}

// In bounds from (-100, -50) to (100, 50), ImGui's (10, 20) becomes (-90, 30).
Vec2 ToLocal(const Rect& bounds, float x, float y) {
    return {bounds.min.x + x, bounds.max.y - y};
}

// The painter takes a shape's corners with it, so each command brings only the run of them that it uses.
void PaintCommand(Painter& painter, const std::shared_ptr<Texture>& glyphs, const Rect& bounds, const ImDrawList& list,
                  const ImDrawCmd& command) {
    const std::span used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // Needs at least one index, which Draw checks. Indices 40, 41, 42 give first 40 and last 42,
    // so three corners are copied and the indices become 0, 1, 2.
    const auto [first, last] = std::ranges::minmax(used);
    std::vector<Corner> corners;
    for (const ImDrawVert& vertex : std::span(list.VtxBuffer.Data + first, last - first + 1)) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        corners.push_back({Vec3(ToLocal(bounds, vertex.pos.x, vertex.pos.y), 0),
                           {vertex.uv.x, vertex.uv.y},
                           {color.x, color.y, color.z, color.w}});
    }
    std::vector<std::uint32_t> indices;
    for (const ImDrawIdx index : used) indices.push_back(index - first);
    painter.DrawTriangles(glyphs, corners, indices);
}

} // namespace

ImFontAtlas& PanelFont() {
    // Built on the first call and kept through a plain pointer, so it is not destroyed at exit.
    static ImFontAtlas* const atlas = [] {
        auto* made = new ImFontAtlas;
        ImFontConfig config;
        config.OversampleH = config.OversampleV = 2;
        made->AddFontFromFileTTF(latinFontFile, fontSize, &config);
        made->Build();
        return made;
    }();
    return *atlas;
}

void StylePanel(ImGuiStyle& style) {
    style.WindowPadding = {16, 16};
    style.FramePadding = {16, 12};
    style.ItemSpacing = {12, 10};
    style.ItemInnerSpacing = {8, 8};
    style.ScrollbarSize = style.GrabMinSize = 32;
    style.WindowRounding = style.ChildRounding = style.PopupRounding = 16;
    style.FrameRounding = style.GrabRounding = style.ScrollbarRounding = 12;
    style.WindowBorderSize = 0;

    // Parts that no call below names keep the colour the style came with.
    const auto paint = [&style](ImVec4 color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) style.Colors[part] = color;
    };
    paint(Tint(0xFFF6E5), {ImGuiCol_Text});
    paint(Tint(0x2C1A54, 0.96f), {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    paint(Tint(0x1B1036), {ImGuiCol_FrameBg, ImGuiCol_ScrollbarBg});
    paint(Tint(0x4A3488), {ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_TitleBgCollapsed, ImGuiCol_Header,
                           ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Tab});
    paint(Tint(0x8064C8), {ImGuiCol_Button, ImGuiCol_ScrollbarGrab, ImGuiCol_HeaderHovered, ImGuiCol_TabActive});
    paint(Tint(0xA88BEB),
          {ImGuiCol_ButtonHovered, ImGuiCol_ScrollbarGrabHovered, ImGuiCol_SliderGrab, ImGuiCol_TabHovered});
    paint(Tint(0xE09B1A),
          {ImGuiCol_ButtonActive, ImGuiCol_HeaderActive, ImGuiCol_SliderGrabActive, ImGuiCol_CheckMark});
}

void PanelPicture::Draw(Painter& painter) {
    if (!context) return;
    if (!glyphs) glyphs = std::make_shared<Texture>(GlyphSheet());
    // A panel's widgets may take a picture of the stage while their own frame is under way.
    ImGuiContext* const interrupted = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context.get());
    // Null before the context's first render and while a new frame of it is being built; then
    // nothing is painted. The data belongs to the context, so it can still be read after the
    // switch back.
    const ImDrawData* frame = ImGui::GetDrawData();
    ImGui::SetCurrentContext(interrupted);
    if (!frame) return;

    const Rect bounds = object->Bounds();
    // Each command's clip is cut from this one. Cutting it from the previous command's clip would
    // let the area only shrink.
    const Rect outerClip = painter.context.clip;
    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds left, top, right, bottom. With y flipped, the bottom (w) gives the
            // lower corner and the top (y) the upper one, hence the crossed pairs.
            painter.context.clip = outerClip.Intersection(
                StageRect(*object, {ToLocal(bounds, clip.x, clip.w), ToLocal(bounds, clip.z, clip.y)}));
            if (command.ElemCount > 0) PaintCommand(painter, glyphs, bounds, *list, command);
        }
    }
}

} // namespace engine
