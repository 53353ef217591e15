#pragma once

// What games, screens and popups call of the outside services, under its short names.

#include "framework/locator/locator.h"
#include "services/ads/ad_front.h"
#include "services/ads/interstitial_pacer.h"
#include "services/analytics/analytics_front.h"
#include "services/analytics/analytics_handler.h"

using Common::Ads::scAdvertisementMgr;
using Orvane::Ads::AdEventType;
using QF::AppEvent::IAnalyticsHandler;
using QF::Manager::InterstitialMgr;
using QF::Platform::Analytics;
