#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The cards of the in-app products, which the shop screen and the cash-shop popup share.
namespace Common::Shop {

// Its button is still to be bound, and its price to be written.
struct Offer {
    int product;
    engine::Object& card;
    engine::Button& button;
    engine::Text& price;
};

// One wide card, 630 by 140.
Offer AdFreeOffer(engine::Object& parent, engine::Vec2 at);

// The five packs in two rows, 630 by 620 in all.
std::vector<Offer> CashOffers(engine::Object& parent, engine::Vec2 at);

// Throws confetti from the object for each purchase that is made while it shows.
void CelebratePurchases(engine::Object& object);

} // namespace Common::Shop
