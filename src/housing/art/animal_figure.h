#pragma once

#include "engine/render/drawable.h"
#include "engine/render/figure.h"
#include "engine/render/lazy_still.h"
#include "housing/art/animal_motion.h"
#include "housing/art/design/room_views.h"

namespace housing {

class RoomPicture;

// A theme's animal, drawn live: it breathes, blinks, wears an accessory and plays its motions.
class AnimalFigure : public engine::Drawable {
public:
    const int theme;
    int accessory = noAccessory;

    // Loops a state of DEFINE::MOTION_NAME or MOTION_NAME_PREVIEW. An unknown one is an error line.
    void Play(std::string_view state);
    void Rest() { Begin(Motion::Idle); }
    Motion Playing() const { return motion; }

    void Draw(engine::Painter& painter) override;

protected:
    // Where the figure stands, and how that is seen.
    struct Stage {
        engine::ModelCamera camera; // At one pixel to a unit, without a size.
        engine::Vec2 extent{};      // What the picture covers, in the camera's units.
        engine::Mat4 place{1};
        float roam = 0;    // In the figure's units.
        engine::Vec2 at{}; // The middle of the picture, in the object's units.
        float scale = 1;   // Object units to one of the camera's.
        engine::TimeOfDay time = engine::TimeOfDay::Day;
        std::optional<Furnishing> room; // What stands round it.

        engine::Vec2 Project(engine::Vec3 point) const;
    };

    explicit AnimalFigure(int theme) : theme(theme) {}
    virtual Stage CurrentStage() const = 0;

private:
    using Figures = engine::Commissions<engine::FigureMesh, engine::Figure>;

    void Begin(Motion next);
    AnimalPose PoseWhen(double time) const;
    void Fetch(engine::Painter& painter, const Stage& stage);
    double PoseTime(bool small) const;

    Motion motion = Motion::Idle;
    double startTime = -1;
    AnimalPose startPose;

    engine::DetailPicker detail;
    std::shared_ptr<Figures::Ticket> wanted;
    std::shared_ptr<engine::Figure> shown;
    double posedTime = 0;
    std::uint64_t posedStamp = 0;
};

// The animal at its seat, behind whatever stands in front of it. RoomPicture::Animal makes it.
class RoomAnimal : public AnimalFigure {
public:
    explicit RoomAnimal(RoomPicture& room);

    // Just above its head as it sits, and the floor below it, in the room's units.
    engine::Vec2 HeadPoint() const;
    engine::Vec2 SeatPoint() const;

private:
    Stage CurrentStage() const override;

    engine::Ref<RoomPicture> room;
};

// The animal alone by daylight, as large as lets it fit in its object's rectangle with any accessory, and with room
// to walk and jump while it `moves`.
class PreviewAnimal : public AnimalFigure {
public:
    explicit PreviewAnimal(int theme) : AnimalFigure(theme) {}

    bool moves = true;

    // The floor below it, in the object's units.
    engine::Vec2 SeatPoint() const { return CurrentStage().Project({}); }

private:
    Stage CurrentStage() const override;
};

} // namespace housing
