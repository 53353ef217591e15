#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "games/chase/rules/grid.h"

namespace Game::Chaser {

using engine::Object;
using engine::Ref;
using engine::Routine;

class ChaserEntity;

// One floating island of the board.
class ChaserCellData : public engine::Component {
public:
    explicit ChaserCellData(Cell id) : id(id) {}

    const Cell id;
    std::vector<Ref<ChaserCellData>> neighbors; // A collapsed cell's entry is no longer alive.
    Ref<ChaserEntity> inhabitant;               // Whoever stands here, otherwise the obstacle.
    Ref<ChaserEntity> obstacleInhabitant;

    Ref<Object> island;
    std::vector<Ref<Object>> bridges; // Each is shared with the cell at its other end.

    // The obstacle, if it is of that class.
    template <typename T>
    T* Obstacle() const {
        return dynamic_cast<T*>(obstacleInhabitant.Get());
    }

    // The cell is gone at once; its island and bridges tumble out of sight.
    void Collapse();
};

// A collapsing island waits this long for whoever left it to be in the air.
inline constexpr float crumbleSeconds = 0.15f;

// Lets a picture drop away, then destroys it.
void Tumble(Object& picture, float delay, float degrees);

} // namespace Game::Chaser
