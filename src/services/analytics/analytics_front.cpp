/*
 * Turns game moments into named events with text parameters and hands them to FirebaseMgr. Numeric
 * parameters go through Send, those of level events by way of SendLevel. GLOBAL flags decide which
 * first-time events are added.
 */
#include "services/analytics/analytics_front.h"

#include "framework/framework.h"
#include "services/analytics/custom_events.h"
#include "services/consent/advertising_id.h"

namespace QF::Platform {

using ::Platform::FirebaseMgr;

// Only the loaded save can tell a first run from a later one.
engine::Routine Analytics::ReportLaunch() {
    while (!GLOBAL::bLoadEnd) co_await engine::NextFrame();
    GLOBAL::bFirst ? onGameInstall() : onAppLaunch();
    Orvane::AdId::GetAdId([](const std::string&, bool) {}); // Asked for at every launch; the answer is not needed here.
}

void Analytics::onGameStart(GameType type, int lv) {
    SendLevel(Event::GAME_START, type, lv);
    // Sent in addition to GAME_START, at each start while bFirst is set.
    if (GLOBAL::bFirst) onFirstGamePlay(type, lv);
}

void Analytics::onPurchaseCompleted(int iIdx) {
    onFirstPurchaseCompleted(iIdx);
    Send(Event::PURCHASE_COMPLETED, {{Prop::PRODUCT_IDX, iIdx}});
}

void Analytics::onFirstPurchaseCompleted(int iIdx) {
    if (!GLOBAL::bFirstPurchase) return;
    // Cleared before SavePurchase runs, so that the save finds it off and a later purchase does
    // not count as the first.
    GLOBAL::bFirstPurchase = false;
    Manager::DataMgr::Inst->SavePurchase();
    Send(Event::FIRST_PURCHASE_COMPLETED, {{Prop::PRODUCT_IDX, iIdx}});
}

void Analytics::onSocialAuth(bool success) {
    // Calls FirebaseMgr directly, because Send takes only numbers and both values here are text.
    FirebaseMgr::Inst->SendCustomEvt(Event::SOCIAL_AUTH,
                                     {{Prop::PLATFORM_NAME, _platform}, {Prop::AUTH_SUCCEED, success ? "1" : "0"}});
}

void Analytics::Send(const char* name, std::initializer_list<std::pair<const char*, int>> numbers) {
    platform::TextParameters parameters;
    // A level of 12 goes out as the text "12".
    for (const auto& [key, number] : numbers) parameters.emplace_back(key, std::to_string(number));
    FirebaseMgr::Inst->SendCustomEvt(name, parameters);
}

void Analytics::SendLevel(const char* name, GameType type, int lv) {
    Send(name, {{Prop::GAME_TYPE, static_cast<int>(type)}, {Prop::GAME_LEVEL, lv}});
}

} // namespace QF::Platform
