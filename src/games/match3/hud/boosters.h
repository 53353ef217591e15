#pragma once

#include "engine/ui/text.h"
#include "global/enums.h"

namespace QZ::UI::Btn {

// What the two booster buttons share: a count, a badge that invites a purchase at 0, and a shop behind it.
class BoosterButton : public engine::Component {
public:
    engine::Ref<engine::Text> tCount; // Its parent is the count's badge.
    engine::Ref<engine::Object> _gPlus;

protected:
    void setCount(int count);

    // Answers a tap. Returns whether the booster may now be armed or disarmed; with none left it opens the shop.
    bool AcceptTap(bool otherIsArmed, int count, QF::Global::DEFINE::POPUP shop);

    static void SpendOne(int& count);
};

// Once armed, it hits whatever the player taps next.
class scItemHammer : public BoosterButton {
public:
    static constexpr const char* objectName = "Btn_ItemHammer";

    engine::Ref<engine::Object> _gActive;

    void TouchItem(bool isPress);
    void OnHit();
    // Disarms it and shows the count.
    void SetValue();

    void OnEnable() override { SetValue(); }
};

// Once armed, it mixes the chips as soon as the board is still.
class scItemShuffle : public BoosterButton {
public:
    static constexpr const char* objectName = "boost_shuffler";

    bool busy = false; // A paid shuffle is running.

    void TouchItem(bool isPress);
    void BoosterActivate();
    void Disarm();
    void setValue();

    void OnEnable() override { setValue(); }
    void Update() override;
};

} // namespace QZ::UI::Btn
