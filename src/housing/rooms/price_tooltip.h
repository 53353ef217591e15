#pragma once

#include <array>

#include "engine/ui/text.h"

namespace housing {
class Thumbnail;
}

namespace Common::NewLobby {

// Opens over a purchase button, and sells that piece's variants A and B together for coins.
class scPriceTooltip : public engine::Component {
public:
    engine::Ref<engine::Text> tCoin;
    std::array<engine::Ref<housing::Thumbnail>, 2> pictures;
    engine::Ref<engine::Object> board, tail;

    // `position` is the tip of the purchase button, on the stage.
    void SetTooltip(engine::Vec2 position, int price, int piece);
    void TouchBuyBtn();

private:
    int iPrice = 0;
};

scPriceTooltip& AddPriceTooltip(engine::Object& parent);

} // namespace Common::NewLobby
