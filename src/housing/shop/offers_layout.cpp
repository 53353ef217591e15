/*
 * Builds the product cards and answers, for each, its product number with references to its card,
 * button and price text. The price stays empty and the button unbound until the caller sees to
 * them. The product number ties everything together: it selects the picture and the cash amount
 * here, and lets the caller match prices and purchases to cards.
 */
#include "framework/framework.h"
#include "framework/kit/kit.h"
#include "housing/shop/offers.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"

namespace Common::Shop {
namespace {

using namespace engine;
using namespace kit;
using QF::Platform::products;

Offer WithPriceButton(int product, Object& card, const Place& place, Hue hue) {
    Button& button = TextButton(card, "", place, {.hue = hue});
    // The price is a label of its own on the button's face, so that it can be written later; it is
    // 28 narrower than the button.
    Text& price = Label(Face(button), "", {.at = {0, 2}, .size = {place.size.x - 28, 44}}, ButtonText(hue, 32));
    return {product, card, button, price};
}

Offer CashOffer(Object& parent, int product, const Place& place) {
    Object& card = Card(parent, place);
    // The delay grows with the product number, so the cards pop in one after another: 0.04 for
    // product 1, 0.2 for product 5.
    card.Add<PopIn>(0.04f * product);
    // The picture takes what the amount and the button leave free. A card of 202 by 282 gets 152
    // by 98, centred at -69, so its top edge is 20 below the card's.
    const Vec2 picture{place.size.x - 50, place.size.y - 184};
    const Place picturePlace{.at = {0, -picture.y / 2 - 20}, .size = picture, .anchor = anchor::top};
    Icon(card, "ui/glow", {.at = picturePlace.at, .size = Vec2(picture.y * 1.3f), .anchor = anchor::top});
    Icon(card, products[product].picture, picturePlace);
    Label(card, Utils::formatNumber2(DEFINE::SHOP_CASH[product]),
          {.at = {0, 136}, .size = {picture.x, 48}, .anchor = anchor::bottom}, headingText);
    return WithPriceButton(product, card, {.at = {0, 64}, .size = {place.size.x - 26, 88}, .anchor = anchor::bottom},
                           Hue::Green);
}

void MarkBestValue(Object& card) {
    Twinkles(card, {.at = {0, 70}, .size = {240, 130}}, 4);
    Object& flag = card.Child("BestValue", {.at = {0, -2}, .size = {180, 36}, .anchor = anchor::top});
    flag.Add<Fill>(coral, 18);
    Label(flag, Localize("ShopBestValue"), {.size = {156, 30}}, {.size = 24});
}

} // namespace

Offer AdFreeOffer(Object& parent, Vec2 at) {
    Object& card = Card(parent, {.at = at, .size = {630, 140}});
    Icon(card, products[QF::Platform::adFreeProduct].picture, {.at = {-250, 2}});
    Label(card, Localize("ProductNoAds"), {.at = {-46, 30}, .size = {286, 48}}, headingText.Aligned(Align::Left));
    Label(card, Localize("ShopNoAdsText"), {.at = {-46, -22}, .size = {286, 58}}, smallText.Aligned(Align::Left));
    return WithPriceButton(QF::Platform::adFreeProduct, card, {.at = {204, 3}, .size = {190, 92}}, Hue::Lilac);
}

std::vector<Offer> CashOffers(Object& parent, Vec2 at) {
    std::vector<Offer> offers;
    for (const float x : {-214, 0, 214}) {
        // The size before the push gives the product number, so the order of these calls matters:
        // 1 to 3 in the upper row, 4 and 5 in the lower.
        offers.push_back(CashOffer(parent, offers.size() + 1, {.at = at + Vec2(x, 169), .size = {202, 282}}));
    }
    for (const float x : {-160.5f, 160.5f}) {
        offers.push_back(CashOffer(parent, offers.size() + 1, {.at = at + Vec2(x, -150), .size = {309, 320}}));
    }
    // The flag goes to the card added last, product 5.
    MarkBestValue(offers.back().card);
    return offers;
}

void CelebratePurchases(Object& object) {
    QF::Platform::IapManager::Inst->purchased.Connect(object, [&object](int) {
        // The connection stays while the object is hidden, so a purchase made then has to be
        // ignored here.
        if (!object.IsActive()) return;
        SoundMgr::SFX(SOUND::EFFCoin_01);
        Object& confetti = Confetti(object);
        // Each purchase creates its own confetti, which must destroy itself or they would pile up
        // under the object.
        Sequence(confetti).AppendInterval(3).Unscaled().OnComplete([&confetti] { confetti.Destroy(); });
    });
}

} // namespace Common::Shop
