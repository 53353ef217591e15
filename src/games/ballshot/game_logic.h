#pragma once

#include "engine/core/math.h"

namespace Game {

// What a touch adapter drives. Screen points are stage points; world vectors are in board units and point from where
// the drag began to the finger.
class IGameLogic {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    virtual void enableArrow(Vec2 _startPosition, Vec2 _currentPosition, Vec3 _worldSwipeVector,
                             Vec3 _worldStartPoint) = 0;
    virtual void rotateArrow(Vec2 _startPosition, Vec2 _currentPosition, Vec3 _worldSwipeVector) = 0;
    virtual void disableArrow() = 0;
    virtual void shootBall(Vec2 _swipeVector, Vec3 _worldSwipeVector) = 0;
    virtual void reset() = 0;
    virtual void onTouchStart(Vec2 _currentPosition, Vec3 _worldPoint) = 0;
    virtual void onSwipeStart(Vec2 _startPosition, Vec2 _currentPosition, Vec3 _worldSwipeVector,
                              Vec3 _worldStartPoint) = 0;
    virtual void onSwipeSustain(Vec2 _startPosition, Vec2 _currentPosition, Vec3 _worldSwipeVector,
                                Vec3 _worldStartPoint) = 0;
    virtual void onSwipeEnd(Vec2 _startPosition, Vec2 _currentPosition, Vec3 _worldSwipeVector,
                            Vec3 _worldStartPoint) = 0;

protected:
    ~IGameLogic() = default;
};

} // namespace Game
