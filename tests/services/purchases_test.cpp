/*
 * Runs the purchase manager with the analytics services and checks the goods granted, what the
 * store is told and what gets reported. OpenStore wires one run together; the test then plays the
 * store, calling OnInitialized, ProcessPurchase or OnPurchaseFailed itself. Goods show up in
 * GLOBAL, while reports end in the lists of the scripted telemetry or at a loopback server.
 */
#include "platform/providers/tracking.h"
#include "services/analytics/analytics_router.h"
#include "services/analytics/custom_events.h"
#include "services/purchases/purchase_manager.h"
#include "services/scripted_services.h"
#include "support/loopback_server.h"

namespace {

using QF::Platform::IapManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Purchases : public ScriptedServices {
protected:
    Purchases() {
        FinishTutorial();
        OpenStore();
    }

    // Needed again after each Launch that is to sell something, since a launch builds a new run
    // without these services. Providers go in before the objects that use them are spawned.
    void OpenStore() {
        router.emplace();
        Provide<IAnalyticsHandler>(*router);
        Provide<platform::AdvertisingIdSource>(advertisingId);
        router->PreInitialize();
        Spawn<Platform::FirebaseMgr>();
        Spawn<Analytics>();
        Spawn<scAdvertisementMgr>();
        // Initialize appends to the product list, so without this a second run would hold the
        // catalogue twice. Assigning in place keeps the address that the locator already has.
        store = {};
        Spawn<IapManager>().purchaseFailed.Connect(*DataMgr::Inst, [this] { ++failures; });
        world->Step();
        // Works only after the step, when the telemetry has been given its callback; an empty
        // std::function would throw. No text means that the provider is ready.
        telemetry.onChecked(std::nullopt);
    }

    std::optional<QF::AppEvent::AnalyticsHandler> router;
    platform::DesktopAdvertisingId advertisingId;
    int failures = 0;
};

TEST_F(Purchases, TheStoreHearsOfCompletionOnlyOnceTheGoodsAreSaved) {
    IapManager::Inst->OnInitialized(store.products);
    IapManager::Inst->BuyConsumable(3);
    ASSERT_THAT(store.started, ElementsAre("com.quillfern.k9.cash4"));

    const auto before = GLOBAL::lCash;
    IapManager::Inst->ProcessPurchase(store.products[3]);
    // Granted but not yet saved, so the store must not hear of it. EndFrame writes the save, and
    // the confirmation follows.
    EXPECT_THAT(store.confirmed, IsEmpty());
    save->EndFrame();
    EXPECT_EQ(store.confirmed, store.started);
    // Starts again from the saved data, which proves that the 1100 coins reached the disk.
    Launch();
    EXPECT_EQ(GLOBAL::lCash, before + 1100);
}

TEST_F(Purchases, WhatCannotBeBoughtFailsAtOnceAndOpensTheGate) {
    // Resets the gate and the counter on each call, so the result speaks for that index alone.
    const auto failsAtOnce = [&](int index) {
        GLOBAL::bTouch = false;
        failures = 0;
        IapManager::Inst->BuyConsumable(index);
        return failures == 1 && GLOBAL::bTouch && store.started.empty();
    };
    EXPECT_TRUE(failsAtOnce(2)) << "store not ready";

    // Leaves two gaps in the store's answer: product 1 is not for sale and the last product is
    // missing.
    store.products[1].availableToPurchase = false;
    store.products.pop_back();
    IapManager::Inst->OnInitialized(store.products);
    for (const int index : {1, 5, 6, -1}) EXPECT_TRUE(failsAtOnce(index)) << index;
    EXPECT_EQ(GLOBAL::sPrice[1], "");
    // The price shown is the store's own text, which ScriptedStore makes from the product id.
    EXPECT_EQ(GLOBAL::sPrice[2], "€ com.quillfern.k9.cash3");
    EXPECT_THAT(telemetry.events, IsEmpty());
}

TEST_F(Purchases, ACancelledOrUnknownPurchaseGrantsNothing) {
    const auto before = GLOBAL::lCash;
    GLOBAL::bTouch = false;
    IapManager::Inst->OnPurchaseFailed(store.products[2], platform::PurchaseFailure::UserCancelled);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_EQ(failures, 1);

    // An id outside the catalogue grants nothing and reports nothing; the one event below comes
    // from the cancelled purchase.
    IapManager::Inst->ProcessPurchase({.definition = {.id = "com.example.other"}});
    EXPECT_EQ(GLOBAL::lCash, before);
    EXPECT_FALSE(GLOBAL::bAdFree);
    EXPECT_THAT(telemetry.events, ElementsAre("PURCHASE_FAILED PRODUCT_IDX=2"));
}

TEST_F(Purchases, TheFirstPurchaseIsReportedOncePerInstallation) {
    IapManager::Inst->ProcessPurchase(store.products[0]);
    // The telemetry belongs to the fixture and keeps its events across the launch, so the list
    // below covers both runs.
    Launch();
    OpenStore();
    EXPECT_TRUE(GLOBAL::bAdFree);
    IapManager::Inst->ProcessPurchase(store.products[1]);
    EXPECT_THAT(telemetry.events, ElementsAre("FIRST_PURCHASECOMPETED PRODUCT_IDX=0", "PURCHASE_COMPETED PRODUCT_IDX=0",
                                              "PURCHASE_COMPETED PRODUCT_IDX=1"));
}

TEST_F(Purchases, RevenueReachesBothServicesButARestoredPurchaseOnlyAttribution) {
    LoopbackServer server;
    Launch({"appevent.url=" + server.Url()});
    OpenStore();
    // Too large for 32 bits. With the 1100 coins of the purchase added, the server must get
    // 5000001100.0, without rounding or an exponent.
    GLOBAL::lCash = 5'000'000'000;
    IapManager::Inst->ProcessPurchase(store.products[3]);
    // The last argument marks the purchase as restored. It adds a second revenue entry but no
    // third request.
    router->LogIapEvent({}, store.products[1], true);
    RunOnline(1);

    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(server.Requests()[1].body,
                AllOf(HasSubstr(R"({"key":"soft_currency","string_value":null,"numeric_value":5000001100.0})"),
                      HasSubstr(R"({"key":"price","string_value":null,"numeric_value":9.99})")));
    ASSERT_EQ(telemetry.revenue.size(), 2u);
    const platform::RevenueEvent& event = telemetry.revenue[0];
    EXPECT_EQ(event.eventToken + event.currency + event.transactionId, "u3xe7pEURT1");
    // Attribution gets the store's price, which the scripted store sets to twice the list price: 2
    // × 9.99. The event server got the list price itself.
    EXPECT_DOUBLE_EQ(event.revenue, 19.98);
}

TEST_F(Purchases, AnalyticsEventsAreLostWhileTheProviderIsNotReady) {
    Analytics::Inst->onGameStart(DEFINE::GAMETYPE::Rondabel, 4);
    // A text instead of nullopt reports the provider as failed. The event after it is dropped, and
    // one error is logged.
    telemetry.onChecked("no services");
    Analytics::Inst->onTuto(1);
    EXPECT_THAT(telemetry.events,
                ElementsAre("GAME_START GAME_TYPE=3 GAME_LEVEL=4", "GAME_START_F GAME_TYPE=3 GAME_LEVEL=4"));
    EXPECT_EQ(engine::LoggedErrorCount(), 1);
}

} // namespace
