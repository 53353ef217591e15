/*
 * Builds the shop screen around a scShopMgr: the storefront behind, a panel with two tabbed pages,
 * the counter row, the top bar and the loading veil. The component is added first because the
 * buttons bind to it, and AddPage must run before a page is filled because it creates the page's
 * content. The product cards come from the shared offers; here they get their handlers, and their
 * price texts are handed to the component.
 */
#include "engine/tween/animator.h"
#include "framework/debug/debug_commands.h"
#include "framework/kit/kit.h"
#include "housing/common/gallery_screen.h"
#include "housing/shop/offers.h"
#include "housing/shop/shop_screen.h"

namespace Common::Shop {
namespace {

using namespace engine;
using namespace kit;

// Shared by the advertisement-free offer and the thanks that replace it, so that both sit on the
// same spot.
constexpr float adFreeY = 322;

void Storefront(Object& screen) {
    Object& wall = *Backdrop(screen, "shop/wall").object;
    Icon(wall, "shop/awning", {.at = {0, -75}, .anchor = anchor::top});
    Icon(wall, "shop/counter", {.at = {0, 120}, .anchor = anchor::bottom});
}

// Adds the page and its tab in both looks; answers the button that opens it.
Button& AddPage(Object& panel, scShopMgr::Page& page, float tabX, const char* title, const char* icon) {
    const Place tab{.at = {tabX, 50}, .size = {300, 88}, .anchor = anchor::top};
    // The tab exists twice on one place, and SetOpen shows one look at a time: this one opens the
    // page, the other marks it as open.
    Button& button = TextButton(panel, Localize(title), tab, {Hue::Paper, icon});
    Button& openLook = TextButton(panel, Localize(title), tab, {Hue::Sky, icon});
    // Its page is already open, so this look has nothing to do when touched.
    openLook.SetEnabled(false);
    page = {.content = panel.Child("Page", fillParent), .tabButton = button.object, .openTab = openLook.object};
    page.content->Add<FadeIn>();
    return button;
}

void CashPage(Object& page, scShopMgr& shop) {
    Object& thanks = Well(page, {.at = {0, adFreeY}, .size = {630, 136}});
    Icon(thanks, "icons/heart", {.at = {-240, 0}, .size = {68, 64}}).color = coral;
    Label(thanks, Localize("ShopNoAdsOwned"), {.at = {36, 2}, .size = {460, 90}}, headingText.Sized(36));
    thanks.Add<PopIn>();
    // Stays hidden until SetAdFree swaps it with the offer.
    thanks.SetActive(false);
    shop.adFreeThanks = thanks;

    std::vector<Offer> offers = CashOffers(page, {0, -70});
    // Added last so that back() below is this offer, whose card SetAdFree hides.
    offers.push_back(AdFreeOffer(page, {0, adFreeY}));
    shop.gAdFree = offers.back().card;
    for (const Offer& offer : offers) {
        offer.button.Bind("TouchBuyCredit", shop, &scShopMgr::TouchBuyCredit, offer.product);
        // Prices are stored by product number, not by position in the vector. SetInfo writes to
        // each entry of tPrice, so every product needs an offer here or its reference stays unset.
        shop.tPrice[offer.product] = offer.price;
    }
}

// Answers the card's show window.
Object& CostumeCard(Object& page, scShopMgr& shop, int tab, const char* title, const char* text, Color window) {
    // The cards are 392 apart and 380 high, which leaves a gap of 12: tab 0 sits at y = 202 and
    // tab 1 at y = -190.
    Object& card = Card(page, {.at = {0, 202 - 392 * tab}, .size = {630, 380}});
    card.Add<PopIn>(0.06f * tab);
    Label(card, Localize(title), {.at = {146, 124}, .size = {290, 56}}, headingText);
    Label(card, Localize(text), {.at = {146, 26}, .size = {280, 124}}, secondaryText.Sized(28));
    // `tab` travels through the handler into GLOBAL::iCollectionType, so it must match the
    // collection's numbering as well as the card's position.
    TextButton(card, Localize("ShopBrowse"), {.at = {146, -108}, .size = {270, 100}})
        .Bind("TouchBuyCostume", shop, &scShopMgr::TouchBuyCostume, tab);

    Object& show = card.Child("Window", {.at = {-154, 3}, .size = {282, 334}});
    show.Add<Fill>(window, 22);
    Icon(show, "ui/glow", {.size = {280, 280}});
    Twinkles(show, {.size = {220, 270}}, 5);
    return show;
}

void CostumePage(Object& page, scShopMgr& shop) {
    Object& furniture = CostumeCard(page, shop, 0, "ShopFurniture", "ShopFurnitureText", Rgb(0xD2F3E2));
    Icon(furniture, "icons/armchair", {.at = {0, -14}, .size = {232, 232}});

    // Mouse and hat share one parent, so the scale and the breathing apply to both and the hat
    // stays on the head.
    Object& model =
        CostumeCard(page, shop, 1, "ShopAnimals", "ShopAnimalsText", Rgb(0xFFE3EA)).Child("Model", {.at = {0, -138}});
    model.Add<Sprite>("mascots/mouse");
    Icon(model, "icons/top_hat", {.at = {0, 164}, .size = {70, 64}}).object->rotation.z = -6;
    model.SetScale(1.45f);
    Breathe(model);
}

Object& LoadingVeil(Object& layer) {
    Object& veil = layer.HiddenChild("Loading", fillStage);
    veil.Add<Touchable>();
    Object& spinner = *Icon(veil, "icons/coin", {.size = {96, 96}}).object;
    // The width follows a cosine, so the flat coin seems to spin: full at t = 0, edge-on at 0.25,
    // mirrored at 0.5. Unscaled time keeps it turning when the game's time is slowed or stopped.
    AddLoop(spinner, 1, [](Object& self, float t) { self.scale.x = glm::cos(2 * pi * t); }).unscaled = true;
    veil.Add<Fill>(WithAlpha(dim, 0.35f));
    veil.Add<FadeIn>();
    return veil;
}

} // namespace

void LayOutShop(Object& screen) {
    auto& shop = screen.Add<scShopMgr>();
    Storefront(screen);
    Object& layer = Layer(screen, "Shop");

    Object& panel = Panel(layer, {.at = {0, -10}, .size = {702, 860}});
    AddPage(panel, shop.gCredit, -156, "ShopTabCash", "icons/cash").Bind("TouchCredit", shop, &scShopMgr::TouchCredit);
    AddPage(panel, shop.gCostume, 156, "ShopTabCostume", "icons/top_hat")
        .Bind("TouchCostume", shop, &scShopMgr::TouchCostume);
    CashPage(*shop.gCredit.content, shop);
    CostumePage(*shop.gCostume.content, shop);
    // Both pages are built active with both tab looks present, so each needs one SetOpen call to
    // reach a consistent start.
    shop.gCredit.SetOpen(true);
    shop.gCostume.SetOpen(false);

    housing::AddCounterRow(layer, "ShopTitle", "mascots/cat").Bind("TouchGotoLobby", shop, &scShopMgr::TouchGotoLobby);
    housing::AddTopBar(layer, shop, {housing::MenuLink::Achievements, housing::MenuLink::Collection}, false);
    // The confetti gets a child of its own under the layer, apart from the panel and its pages.
    CelebratePurchases(layer.Child("Celebration"));
    shop.gLoading = LoadingVeil(layer);
    // A debug command can change a balance behind the screen's back; whichever value was set,
    // rewriting the balances is enough.
    QF::Debug::valueSet.Connect(shop, [&shop](std::string_view) { shop.SetBalances(); });
}

} // namespace Common::Shop
