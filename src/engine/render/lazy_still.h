#pragma once

#include <filesystem>
#include <optional>

#include "engine/model/still.h"
#include "engine/render/commissions.h"
#include "engine/render/painter.h"

namespace engine {

// Picks the resolution of a picture whose size on screen changes. Until that size has come to rest it keeps its last
// pick, so that a zoom orders no pictures that it would only pass through.
class DetailPicker {
public:
    // The pixels for a width in the object's units, taking the object to be scaled by between 1 and `largestScale`.
    int Pick(Painter& painter, float width, float largestScale);

private:
    float lastWanted = 0;
    int restingDraws = 0;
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
        // For a large picture that answers a touch: the part of the camera's view that changed is shown first.
        std::optional<Rect> changed;
        // Times of day at which the same scene is likely to be shown later: its pictures at those times are then made
        // into the cache folder while the workers have nothing else to do.
        std::vector<TimeOfDay> foresee;
    };

    bool Wants(std::string_view subject, std::string_view version) const;
    void Want(Order order);
    void Draw(Painter& painter, const Rect& rect);

private:
    using Pictures = Commissions<Picture, Texture>;

    struct Layer {
        std::shared_ptr<Texture> texture;
        bool whole = true; // Otherwise a patch, clear but for the part that changed.
        float opacity = 0;
    };

    void Show(std::shared_ptr<Texture> texture, bool whole);

    std::shared_ptr<Pictures::Ticket> wanted, patch;
    std::vector<Layer> layers; // The newest on top.
};

} // namespace engine
