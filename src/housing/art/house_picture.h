#pragma once

#include "engine/render/drawable.h"
#include "engine/render/lazy_still.h"

namespace housing {

// A part of models/house.txt, seen and lit as the rooms are.
class HousePicture : public engine::Drawable {
public:
    void Draw(engine::Painter& painter) override;

protected:
    // `frame` is what the picture covers, in the object's units; the middle of the part's room is at `roomAt`.
    HousePicture(std::string part, engine::Rect frame, engine::Vec2 roomAt, float largestScale)
        : part(std::move(part)), frame(frame), roomAt(roomAt), largestScale(largestScale) {}

private:
    std::string part;
    engine::Rect frame;
    engine::Vec2 roomAt;
    float largestScale;
    engine::DetailPicker detail;
    engine::LazyStill still;
};

// A room that has not been bought; placed like a RoomPicture.
class EmptyRoomPicture : public HousePicture {
public:
    EmptyRoomPicture();
};

// The roofs, tower, footings and trees of a page, from 0 to 3. It goes behind the page's seven rooms, on an object
// at the origin of DEFINE::ROOM_POSITIONS.
class ExteriorPicture : public HousePicture {
public:
    explicit ExteriorPicture(int page);
};

} // namespace housing
