#pragma once

#include <filesystem>

#include "engine/model/still.h"
#include "engine/render/commissions.h"
#include "engine/render/painter.h"

namespace engine {

// Picks one of a few resolutions for something whose size on screen changes. While that size is moving it keeps its
// last pick, so that a zoom orders no pictures that it would only pass through.
class DetailPicker {
public:
    // The first of the rising `steps` that is about enough, or the last.
    int Pick(Painter& painter, float wanted, std::span<const int> steps);

private:
    float lastWanted = 0;
    int picked = 0;
};

// Shows a picture of a model that is rendered in the background, and fades from each version to the next.
class LazyStill {
public:
    struct Order {
        std::string subject;
        std::string version;                   // Differs whenever the scene does.
        std::function<StillScene()> makeScene; // Runs on a worker.
        std::filesystem::path cacheFolder;
        bool draftFirst = false; // For a large picture that answers a touch: a rough one is shown sooner.
    };

    bool Wants(std::string_view subject, std::string_view version) const;
    void Want(Order order);
    void Draw(Painter& painter, const Rect& rect);

private:
    using Pictures = Commissions<Picture, Texture>;

    void Show(std::shared_ptr<Texture> texture);

    std::shared_ptr<Pictures::Ticket> wanted, draft;
    std::shared_ptr<Texture> shown, fadingOut;
    float fade = 1;
};

} // namespace engine
