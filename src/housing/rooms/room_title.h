#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Common::NewLobby {

// The zoomed room's name and progress; touching it opens the room's catalogue.
class scRoomTitle : public engine::Component {
public:
    engine::Ref<engine::Text> tTitle, tNo, tPecent;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Object> gRight;   // The count, the percentage and the bar,
    engine::Ref<engine::Object> gPerfect; // and what takes their place at 30 of 30.

    void SetTitle(int theme);
    void TouchCollectionPopup();

private:
    int iNum = 0;
};

scRoomTitle& AddRoomTitle(engine::Object& parent, const engine::Place& place);

} // namespace Common::NewLobby
