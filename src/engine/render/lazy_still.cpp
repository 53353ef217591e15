/*
 * Orders pictures of a scene from the workers and shows them as a stack of layers that fade in
 * over one another. Want places the orders, and Draw collects what is ready, advances the fades
 * and marks the frame incomplete while something is still to come. The store of pictures is
 * shared, so objects that want the same version share one rendering.
 */
#include "engine/render/lazy_still.h"

#include "engine/core/statics.h"
#include "engine/core/workers.h"
#include "engine/model/still_cache.h"

namespace engine {
namespace {

constexpr std::size_t keptTextureBytes = 16 << 20;
constexpr float fadePerDraw = 1 / 8.f;      // By draws rather than by time, which stands still while a photo waits.
constexpr float patchFadePerDraw = 1 / 3.f; // A patch answers a touch.
constexpr float mostPixels = 1800;
constexpr float patchDetail = .25f;
constexpr int drawsToRest = 4;

auto& pictures = Static(Commissions<Picture, Texture>(keptTextureBytes));
int& patchCount = Static(0); // A patch fits only the picture below it, so none is used twice.

// A picture of the scene's size in which only one part of the view is drawn.
Picture RenderPatch(StillScene scene, const Rect& part) {
    ModelCamera& camera = scene.def.camera;
    Picture picture(camera.size.x, camera.size.y);
    const Rect whole = camera.Covered(), inside = part.Intersection(whole);
    if (inside.Empty()) return picture;
    // Rounds outwards to whole pixels, so that the patch lines up with the full picture. At 10
    // pixels per unit, 1.23 to 2.01 becomes pixels 12 to 21, with the centre at 1.65.
    const glm::ivec2 low = (inside.min - whole.min) * camera.pixelsPerUnit;
    const glm::ivec2 high = glm::ceil((inside.max - whole.min) * camera.pixelsPerUnit);
    camera.centre = whole.min + Vec2(low + high) / (2 * camera.pixelsPerUnit);
    camera.size = high - low;
    scene.def.samples = 2;
    Overlay(picture, RenderStill(scene, patchDetail), {low.x, picture.height - high.y});
    return picture;
}

} // namespace

// Counts calls, so call it once per draw. The first call picks at once; after a change of size,
// the fifth draw in a row at the new size takes it up, as the first of them resets the count to 0.
int DetailPicker::Pick(Painter& painter, float width, float largestScale) {
    const float density = glm::clamp(painter.PixelsPerUnit(), painter.Density(), painter.Density() * largestScale);
    const float wanted = glm::clamp(width * density, 8.f, mostPixels);
    restingDraws = glm::abs(wanted - std::exchange(lastWanted, wanted)) < .01f ? restingDraws + 1 : 0;
    const int exact = static_cast<int>(wanted + .5f);
    if (picked == 0 || restingDraws >= drawsToRest) picked = exact;
    if (picked != exact) painter.MarkIncomplete();
    return picked;
}

bool LazyStill::Wants(std::string_view subject, std::string_view version) const {
    return wanted && wanted->subject == subject && wanted->version == version;
}

void LazyStill::Want(Order order) {
    const bool newSubject = !wanted || wanted->subject != order.subject;
    const auto render = [makeScene = order.makeScene, folder = order.cacheFolder] {
        return RenderStillCached(makeScene(), folder);
    };
    wanted = pictures.Place({order.subject, order.version, render, order.changed.has_value()});
    // Letting go of the ticket also cancels a patch that no worker has started, unless someone
    // else holds it.
    patch = nullptr;
    if (order.changed && wanted->IsPending()) {
        const auto renderPatch = [makeScene = order.makeScene, part = *order.changed] {
            return RenderPatch(makeScene(), part);
        };
        // The subject differs from the picture's own, or StandIn could return a patch as if it
        // were whole.
        patch = pictures.Place({order.subject + " patch", std::to_string(++patchCount), renderPatch, true});
    }
    for (const TimeOfDay time : order.foresee) {
        SharedWorkers().SubmitWhenIdle([makeScene = order.makeScene, folder = order.cacheFolder, time] {
            StillScene scene = makeScene();
            scene.def.time = time;
            KeepStillCached(scene, folder);
        });
    }
    if (!newSubject) return;
    layers.clear();
    if (auto atOnce = wanted->shown ? wanted->shown : pictures.StandIn(order.subject))
        layers.push_back({atOnce, true, 1});
}

void LazyStill::Show(std::shared_ptr<Texture> texture, bool whole) {
    if (texture && (layers.empty() || layers.back().texture != texture)) layers.push_back({std::move(texture), whole});
}

void LazyStill::Draw(Painter& painter, const Rect& rect) {
    if (!wanted) return;
    Show(pictures.Collect(wanted), true);
    // Once the whole picture has arrived, a late patch must not go on top of it. A failed picture
    // is no longer pending either, and the earlier layers then stay.
    if (!wanted->IsPending()) patch = nullptr;
    if (patch) Show(pictures.Collect(patch), false);

    for (Layer& layer : layers)
        layer.opacity = glm::min(1.f, layer.opacity + (layer.whole ? fadePerDraw : patchFadePerDraw));
    // Finds the topmost opaque whole layer and drops those below it, which it hides. A patch
    // cannot serve, being clear around its part. `cover.base() - 1` points at the found layer
    // itself, so that one is kept.
    const auto cover = std::find_if(layers.rbegin(), layers.rend(),
                                    [](const Layer& layer) { return layer.whole && layer.opacity == 1; });
    if (cover != layers.rend()) layers.erase(layers.begin(), cover.base() - 1);
    for (const Layer& layer : layers) {
        const Vec2 pixels(layer.texture->width, layer.texture->height);
        painter.DrawTexture(layer.texture, painter.Snapped(rect, pixels), WithAlpha(white, layer.opacity));
    }
    if (wanted->IsPending() || (!layers.empty() && layers.back().opacity < 1)) painter.MarkIncomplete();
}

} // namespace engine
