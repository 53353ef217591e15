#pragma once

#include "engine/ui/text.h"

namespace housing {
class Thumbnail;
}

namespace Common::Collection {

// The card of one theme's furniture, or of its animal.
class scCollectionSlot : public engine::Component {
public:
    enum Type { furniture, animal };
    enum SlotType { owned, veiled, undiscovered };

    explicit scCollectionSlot(Type type) : type(type) {}

    engine::Ref<engine::Text> tName, tCount;
    engine::Ref<housing::Thumbnail> img;
    engine::Ref<engine::Object> gBlocker; // The lock on a veiled animal.
    engine::Ref<engine::Object> gUnknown;
    engine::Ref<engine::Object> gNoti;

    // An animal's new mark shows only with `show`.
    void SetSlot(int theme, bool show);
    void SetCnt();
    void SetSlotNoti();
    SlotType GetType() const { return iSlotType; }
    // An animal that is not yet owned, but whose room can be named.
    bool bBtnTouchAble() const { return iSlotType == veiled; }

private:
    void SetCount(bool known);

    Type type;
    SlotType iSlotType = undiscovered;
    int ThemeNum = 0;
};

// The caller makes a button of the card.
scCollectionSlot& AddCollectionSlot(engine::Object& parent, scCollectionSlot::Type type, const engine::Place& place);

} // namespace Common::Collection
