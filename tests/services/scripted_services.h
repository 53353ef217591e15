/*
 * Gives service tests a bare app whose ads, store and telemetry are recordings that a test can
 * read and steer. Launch builds a run and lends these providers to the service locator, and
 * RunOnline moves frames along in step with network calls and file writes. The providers belong to
 * the fixture, not to the run, so their records carry over from one launch to the next until a
 * test clears them.
 */
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/world.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/bare_app.h"
#include "framework/routines/coroutine_manager.h"
#include "platform/background_file.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/providers/ad_network.h"
#include "platform/providers/purchase_service.h"
#include "platform/providers/telemetry.h"
#include "services/game_events.h"
#include "services/services.h"

// Providers that do nothing by themselves: they note what they are asked, and a test says what happens next.

struct ScriptedAds : platform::AdNetwork {
    void Start(const std::string&) override {}
    bool IsStarted() const override { return started; }
    bool IsTablet() const override { return false; }
    void ShowDebugger() override {}
    // Only notes the request. The unit becomes ready when the test calls Tell with Loaded.
    void Load(const std::string& unit, FullScreen) override { calls.push_back("load " + unit); }
    bool IsReady(const std::string& unit) const override { return ready.contains(unit); }
    void Show(const std::string& unit) override {
        // Showing uses the ad up, so the unit needs another Loaded notice before IsReady is true
        // again.
        ready.erase(unit);
        calls.push_back("show " + unit);
    }
    void CreateBanner(const std::string& unit, engine::Color) override { calls.push_back("load " + unit); }
    void ShowBanner(const std::string& unit) override { calls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { calls.push_back("hide " + unit); }

    void Tell(const std::string& unit, platform::AdNotice notice) {
        // Done before the notice goes out, so a listener that asks IsReady at once gets true.
        if (notice == platform::AdNotice::Loaded) ready.insert(unit);
        notices.Emit(unit, notice);
    }
    // Empties the list as it returns it, so the next check sees only newer calls.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    bool started = true;
    std::set<std::string> ready;
    std::vector<std::string> calls;
};

struct ScriptedStore : platform::PurchaseService {
    // Builds the products but never calls the listener; a test reports the store as ready by
    // calling OnInitialized itself.
    void Initialize(const std::vector<platform::ProductDefinition>& catalogue, platform::PurchaseListener&) override {
        for (const auto& definition : catalogue) {
            // The store's price is twice the list price, 19.98 for 9.99, so a test can tell which
            // of the two was reported. Repeated calls append.
            products.push_back({definition, true, definition.listPrice * 2, "€ " + definition.id, "EUR", "T1"});
        }
    }
    void InitiatePurchase(const platform::Product& product) override { started.push_back(product.definition.id); }
    void ConfirmPurchase(const platform::Product& product) override { confirmed.push_back(product.definition.id); }

    std::vector<platform::Product> products;
    // Product ids in the order of the calls.
    std::vector<std::string> started, confirmed;
};

struct ScriptedTelemetry : platform::AnalyticsProvider, platform::AttributionProvider {
    // Holds the answer back until a test calls onChecked, with nullopt for success or a text for
    // the failure. A later check replaces the callback.
    void CheckDependencies(std::function<void(std::optional<std::string>)> answer) override { onChecked = answer; }
    void LogEvent(const std::string& name, const platform::TextParameters& parameters) override {
        events.push_back(name);
        // Flattens an event to one text, such as "GAME_START GAME_TYPE=3 GAME_LEVEL=4", in the
        // order in which the parameters are iterated.
        for (const auto& [key, value] : parameters) events.back() += " " + key + "=" + value;
    }
    void Start(const platform::AttributionConfig&) override {}
    void Track(const platform::RevenueEvent& event) override { revenue.push_back(event); }

    std::function<void(std::optional<std::string>)> onChecked;
    std::vector<std::string> events;
    std::vector<platform::RevenueEvent> revenue;
};

// A bare app with the scripted providers in its locator, on a clock that follows its frames.
class ScriptedServices : public BareApp {
protected:
    ScriptedServices() { Launch(); }
    // This class's members are destroyed before those of its base. Without the reset, objects in
    // the world would outlive the providers and the bus they were given.
    ~ScriptedServices() override { world.reset(); }

    void Launch(std::vector<std::string> settings = {}) {
        Restart();
        settings.insert(settings.begin(), {"ads.interstitial=full", "ads.reward=reward", "ads.banner=banner"});
        host.reset();
        // The data folder is the same for each launch of a test, which lets saves and files carry
        // over to the next run.
        host.emplace(platform::HostOptions{.dataFolder = folder.path, .settings = settings});
        // Time follows the frame count and not the real clock: 60 frames add 1000. Results
        // therefore do not depend on how fast the machine is.
        engine::SetClock([] { return engine::DateTime{1'000'000 + engine::Time::Frame() * 1000 / 60}; });
        Spawn<QF::Manager::AchievementMgr>();

        // Has to come before the first Provide, which registers through this instance.
        Orvane::Manager::CreateInstance();
        Provide<Orvane::Util::ICoroutineManager>(Spawn<Orvane::Util::CoroutineManager>());
        Provide<Orvane::GameEvent::IGameEventManager>(bus);
        Provide<platform::AdNetwork>(ads);
        Provide<platform::PurchaseService>(store);
        Provide<platform::AnalyticsProvider>(telemetry);
        Provide<platform::AttributionProvider>(telemetry);
    }

    // Registers under the type Key, so callers name the interface explicitly; left to deduction, a
    // scripted provider would be filed under its own type. The empty deleter means that the
    // locator does not own the service, which must outlive its use there.
    template <typename Key>
    static void Provide(Key& service) {
        Orvane::Manager::Instance->AddInstance(typeid(Key),
                                               Orvane::Service(std::shared_ptr<Key>(&service, [](Key*) {})));
    }

    // Lets the frames wait for a server, as the driver does.
    void RunOnline(float seconds) {
        // Waiting for HTTP calls before the step lets the frame see their answers, and waiting for
        // file work after it lets a test read the files right away. A remainder shorter than a
        // frame still runs a whole one.
        for (float time = 0; time < seconds; time += engine::Time::frameSeconds) {
            platform::AwaitNewHttpCalls();
            world->Step();
            platform::BackgroundFile::AwaitAll();
        }
    }

    static std::string LogText() {
        std::string text;
        // The line break after each entry keeps a search from matching across two entries.
        for (const engine::LogLine& line : engine::RecentLog()) text += line.text + '\n';
        return text;
    }

    std::optional<platform::Host> host;
    Orvane::GameEvent::GameEventManager bus;
    ScriptedAds ads;
    ScriptedStore store;
    ScriptedTelemetry telemetry;
};
