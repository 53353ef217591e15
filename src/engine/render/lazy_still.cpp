#include "engine/render/lazy_still.h"

#include "engine/core/statics.h"
#include "engine/model/still_cache.h"

namespace engine {
namespace {

constexpr std::size_t keptTextureBytes = 16 << 20;
constexpr float fadePerDraw = 1 / 8.f; // By draws rather than by time, which stands still while a photo waits.
constexpr float draftScale = .6f;

auto& pictures = Static(Commissions<Picture, Texture>(keptTextureBytes));

Picture RenderDraft(StillScene scene) {
    ModelCamera& camera = scene.def.camera;
    camera.pixelsPerUnit *= draftScale;
    camera.size = glm::round(Vec2(camera.size) * draftScale);
    scene.def.samples = 2;
    return RenderStill(scene);
}

} // namespace

int DetailPicker::Pick(Painter& painter, float wanted, std::span<const int> steps) {
    const bool moving = glm::abs(wanted - std::exchange(lastWanted, wanted)) > .004f * wanted;
    const int enough = *std::find_if(steps.begin(), steps.end() - 1, [&](int step) { return step >= wanted * .95f; });
    if (picked == 0 || !moving) picked = enough;
    if (picked != enough) painter.MarkIncomplete();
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
    wanted = pictures.Place({order.subject, order.version, render, order.draftFirst});
    draft = nullptr;
    if (order.draftFirst && wanted->IsPending()) {
        const auto renderDraft = [makeScene = order.makeScene] { return RenderDraft(makeScene()); };
        draft = pictures.Place({order.subject, order.version + " draft", renderDraft, true});
    }
    if (!newSubject) return;
    shown = wanted->shown ? wanted->shown : pictures.StandIn(order.subject);
    fadingOut = nullptr;
    fade = 1;
}

void LazyStill::Show(std::shared_ptr<Texture> texture) {
    if (!texture || texture == shown) return;
    // Part of the way through a fade, the newer picture takes over from the one that was coming in.
    if (fade == 1) {
        fadingOut = std::move(shown);
        fade = 0;
    }
    shown = std::move(texture);
}

void LazyStill::Draw(Painter& painter, const Rect& rect) {
    if (!wanted) return;
    Show(pictures.Collect(wanted));
    if (!wanted->IsPending()) draft = nullptr;
    if (draft) Show(pictures.Collect(draft));
    fade = glm::min(1.f, fade + fadePerDraw);
    if (fade == 1) fadingOut = nullptr;
    if (wanted->IsPending() || fade < 1) painter.MarkIncomplete();
    if (fadingOut) painter.DrawTexture(fadingOut, rect);
    if (shown) painter.DrawTexture(shown, rect, WithAlpha(white, fade));
}

} // namespace engine
