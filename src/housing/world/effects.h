#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace Common::Eff {

// Plays the mansion's effects, each for a fixed time. Places are stage points.
class scEffMgr : public engine::Component {
public:
    static inline engine::Ref<scEffMgr> Inst;

    engine::Ref<engine::Object> gMove, gUnlockLight, gUnlockLight_SP, gUnlockRoom, gUnlockAnimal, gStarEnd;

    void MoveRoomEff(engine::Vec2 at);
    void UnlockFurniture(engine::Vec2 at);
    void UnlockFurnitureSp(engine::Vec2 at);
    void UnlockRoom();
    void UnlockAnimal(engine::Vec2 at);
    void GetStarEnd();

    void Awake() override { Inst = this; }
    void OnDisable() override;

private:
    void Play(engine::Object& effect, engine::Vec2 at, float seconds, std::string_view clip = {});
    engine::Routine EndEff(engine::Ref<engine::Object> effect, float seconds);
};

// Adds the player and its effects to a stage-sized parent.
void AddEffects(engine::Object& parent);

} // namespace Common::Eff
