/*
 * Walks the object tree, gathers a sort key and a painter context for each visible drawable, then
 * sorts and draws them. State goes down the tree by value, so what one branch changes does not
 * reach its siblings. Enter folds an object's view, matrix, opacity and order into that state
 * before its components and children use it.
 */
#include "engine/render/scene_painting.h"

#include <algorithm>
#include <tuple>

#include "engine/render/drawable.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// What an object hands down to its children.
struct Inherited {
    Painter::Context context;
    const Camera* camera = nullptr;
    int viewNumber = 0;
    int order = 0;
    float distance = 0;
    bool inBillboard = false;
};

struct Item {
    std::tuple<int, int, int, float> sortKey;
    Drawable* drawable;
    Painter::Context context;
};

class Collector {
public:
    std::vector<Item> items;

    void Visit(const Object& object, Inherited state) {
        if (!object.IsActive() || object.opacity <= 0) return;
        // Most of the tree is leaves that draw nothing, and their matrices are the dearest part of the walk.
        if (object.Children().empty() && std::ranges::none_of(object.Components(), Shows)) return;
        Enter(object, state);
        const int depth = state.context.view ? state.context.view->depth : 0;
        for (const auto& component : object.Components()) {
            if (!Shows(component)) continue;
            auto* drawable = static_cast<Drawable*>(component.get());
            // Distance is negated so that the ascending sort puts far things first: 5 and 2 become
            // -5 and -2.
            Item& item = items.emplace_back(
                Item{{depth, state.viewNumber, state.order, -state.distance}, drawable, state.context});
            // Tints only this item's copy, so a drawable's colour does not reach the object's
            // children.
            item.context.color *= drawable->color;
            item.context.additive = drawable->additive;
        }
        // Narrowed only after the object's own items are stored, so an object clips its
        // descendants but not itself.
        if (object.clips) state.context.clip = state.context.clip.Intersection(StageRect(object, object.Bounds()));
        for (const Object* child : object.Children()) Visit(*child, state);
    }

private:
    static bool Shows(const std::unique_ptr<Component>& component) {
        const auto* drawable = component->IsLive() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
        return drawable && drawable->color.a > 0;
    }

    void Enter(const Object& object, Inherited& state) {
        Painter::Context& context = state.context;
        if (const View* view = object.Get<View>()) {
            context.view = view;
            state.camera = dynamic_cast<const Camera*>(view);
            // Flat views of one depth mix by order and tree order; a camera's distances mean nothing outside it.
            state.viewNumber = state.camera ? --cameras : 0;
            state.distance = 0;
            context.artScale = state.camera ? 1 / state.camera->artPixelsPerUnit : 1;
        }
        const bool faces = object.billboard && state.camera;
        context.matrix =
            faces ? Billboarded(context.matrix, object, *state.camera) : context.matrix * object.LocalMatrix();
        context.color.a *= object.opacity;
        state.order += object.order;
        // Parts of a billboard keep the billboard's own distance, so they sort together instead of
        // being split by their depths.
        if (state.camera && !state.inBillboard) state.distance = state.camera->Project(context.matrix[3]).z;
        state.inBillboard |= faces;
    }

    // Counts down, so the first two cameras met get -1 and -2. At equal depth the later camera is
    // painted first, and flat views, at 0, last.
    int cameras = 0;
};

} // namespace

void PaintScene(const Object& root, Painter& painter) {
    Collector collector;
    collector.Visit(root, {.context = {.matrix = root.Parent() ? root.Parent()->WorldMatrix() : Mat4(1),
                                       .clip = Rect::Around({}, StageSize())}});
    // Pointers stay valid because the walk is over and items grows no more.
    std::vector<const Item*> sorted;
    for (const Item& item : collector.items) sorted.push_back(&item);
    // Stable, because items with equal keys must keep tree order.
    std::ranges::stable_sort(sorted, {}, &Item::sortKey);
    for (const Item* item : sorted) {
        painter.context = item->context;
        item->drawable->Draw(painter);
    }
}

} // namespace engine
