#pragma once

#include <functional>
#include <span>

#include "engine/core/color.h"
#include "engine/render/art.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage_fit.h"

namespace engine {

class View;

struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color = white;
};

// What a Drawable draws with. Positions are in its object's own units; its colour and opacity are already applied.
class Painter {
public:
    Painter(DrawList& list, Atlas& atlas, const StageFit& fit) : list(list), atlas(atlas), fit(fit) {}

    struct Context {
        Mat4 matrix{1};
        const View* view = nullptr;
        Rect clip; // Stage points.
        Color color = white;
        float artScale = 1; // Object units to an art pixel.
        bool additive = false;
    };
    // A drawable may change it for its own shapes.
    Context context;

    // The drawing stretched over the rectangle; `part` picks a share of it, from its top left corner.
    void DrawArt(const Art& art, const Rect& rect, Color color = white, const Rect& part = wholePicture);
    // As DrawArt, for a backdrop: rasterised at just the size it shows at.
    void DrawStillArt(const Art& art, const Rect& rect);
    // The drawing with its borders kept at `borderScale` object units to an art pixel.
    void DrawSliced(const Art& art, const Rect& rect, float borderScale, Color color = white);
    void FillRect(const Rect& rect, Color color = white);
    void FillRounded(const Rect& rect, float radius, Color color = white);
    // A stroke with round ends.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color = white);
    // A convex outline, with a smoothed edge.
    void FillPolygon(std::span<const Vec3> outline, Color color = white);
    // uv.min shows at the rectangle's top left corner.
    void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color = white,
                     const Rect& uv = wholePicture);
    // With no texture the corners' colours are all that shows.
    void DrawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners,
                       std::span<const std::uint32_t> indices);

    // Window pixels to an object unit, at the object's origin.
    float PixelsPerUnit() const;
    // Window pixels to a stage unit.
    float Density() const { return fit.density; }
    // The rectangle moved onto whole window pixels if it is upright and about that many of them, so that a picture of
    // that size shows unblurred. Otherwise the rectangle as it is.
    Rect Snapped(const Rect& rect, Vec2 pixels) const;
    // The nearest of the few scales, in window pixels to an art pixel, that rasters are made at.
    float RasterScale(float wanted) const;
    // Whether any of that rectangle would show.
    bool Shows(const Rect& rect) const;
    // Says that a better picture is being made in the background; a screenshot waits for it.
    void MarkIncomplete() { list.incomplete = true; }
    Atlas& GetAtlas() { return atlas; }

    static constexpr Rect wholePicture{{0, 0}, {1, 1}};
    // The uv of a RenderTarget, whose rows run upwards.
    static constexpr Rect wholeTarget{{0, 1}, {1, 0}};

private:
    Vec2 ToPixel(Vec3 local) const;
    Rect ClipPixels() const;
    const Patch& Raster(const Art& art, float scale);
    DrawList::Vertex MakeVertex(Vec2 pixel, Vec2 uv, Color color) const;
    void AddShape(const std::shared_ptr<Texture>& texture, std::size_t firstVertex,
                  std::span<const std::uint32_t> indices);

    DrawList& list;
    Atlas& atlas;
    const StageFit& fit;
};

} // namespace engine
