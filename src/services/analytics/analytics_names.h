/*
 * Holds the event names and parameter keys that Analytics sends. A constant may be renamed freely,
 * but its text is what the service receives.
 */
#pragma once

// The analytics service's reports are built on these texts, misspellings and all.
namespace QF::Platform {

// Constant and text can differ: AD_REQUESTED goes out as ACTIVATED_AD.
struct AnalyticsEventName {
    static constexpr const char* GAME_INSTALL = "GAME_INSTALL";
    static constexpr const char* APP_LAUNCHED = "App_Launched";
    static constexpr const char* F_TUTO = "F_TUTO";
    static constexpr const char* GAME_START = "GAME_START";
    // Sent beside GAME_START during a first run, not instead of it.
    static constexpr const char* GAME_START_F = "GAME_START_F";
    static constexpr const char* GAME_CLEAR = "GAME_CLEAR";
    static constexpr const char* GAME_OVER = "GAME_OVER";
    static constexpr const char* PURCHASE_COMPLETED = "PURCHASE_COMPETED";
    // Goes out before PURCHASE_COMPLETED for the same purchase.
    static constexpr const char* FIRST_PURCHASE_COMPLETED = "FIRST_PURCHASECOMPETED";
    static constexpr const char* PURCHASE_FAILED = "PURCHASE_FAILED";
    static constexpr const char* SOCIAL_AUTH = "Attempted_Social_Auth";
    static constexpr const char* MAKE_ROOM = "MAKE_ROOM";
    static constexpr const char* AD_INTERSTITIAL = "AD_INTERSTITIAL";
    static constexpr const char* AD_START = "AD_START";
    static constexpr const char* AD_REQUESTED = "ACTIVATED_AD";
    static constexpr const char* AD_CANCEL = "AD_CANCEL";
    static constexpr const char* AD_COMPLETED = "AD_COMPLETED";
    static constexpr const char* APP_RATING = "Accessed_App_Rating";
    static constexpr const char* PAGE_LIKE = "Accessed_Page_Like";
    static constexpr const char* LEADERBOARDS = "Accessed_Leaderboards";
    // One event for three share targets, told apart by SHARE_PLATFORM.
    static constexpr const char* SHARE = "Attempted_Share";
};

// Keys of the parameters. The values travel as text, numbers too.
struct AnalyticsPropName {
    static constexpr const char* TUTO_IDX = "TUTO_IDX";
    static constexpr const char* TUTO_END = "TUTO_END";
    // Carries the number of the GAMETYPE value, so renumbering that enum would change what the
    // reports mean.
    static constexpr const char* GAME_TYPE = "GAME_TYPE";
    static constexpr const char* GAME_LEVEL = "GAME_LEVEL";
    static constexpr const char* PRODUCT_IDX = "PRODUCT_IDX";
    static constexpr const char* PLATFORM_NAME = "Platform_Name";
    // The value is "1" for success and "0" for failure.
    static constexpr const char* AUTH_SUCCEED = "Social_Auth_Succeed";
    static constexpr const char* ROOM_TYPE = "ROOM_TYPE";
    static constexpr const char* ROOM_CNT = "ROOM_CNT";
    static constexpr const char* AD_TYPE = "AD_TYPE";
    // The running number of the ad request, repeated by its cancel or completion.
    static constexpr const char* AD_CNT = "AD_CNT";
    static constexpr const char* SHARE_PLATFORM = "SharePlatform";
};

} // namespace QF::Platform
