/** @file fake_ads_provider.h An ad SDK for tests: initialises on request, has ads ready, plays them a frame later. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/ads_provider.h"
#include "core/event_manager.h"
#include "services/ads/app_lovin_ads_manager.h"

namespace testing_support {

/// What the fake SDK was asked and what it will do; the test reads and changes it.
struct FakeAds {
    bool initializes = true;
    bool ready[2] = {true, true};
    /// Whether a rewarded video shown plays to its reward before it closes.
    bool pays = true;
    int loads[2] = {0, 0};
    std::vector<std::string> shownPlacements;
    platform::AdCallbacks callbacks[2];
    std::function<void()> initialized;
    bool consent = false;
    /// Outcomes of shown ads, run by `FakeAdsDriver` in its next update.
    std::vector<std::function<void()>> queue;

    platform::AdCallbacks& Of(platform::AdKind kind) { return callbacks[static_cast<int>(kind)]; }
    void RunQueue() {
        auto due = std::move(queue);
        queue.clear();
        for (auto& step : due) step();
    }
};

class FakeAdsProvider final : public platform::AdsProvider {
public:
    explicit FakeAdsProvider(std::shared_ptr<FakeAds> state) : state_(std::move(state)) {}
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()> initialized) override {
        state_->initialized = initialized;
        if (state_->initializes) initialized();
    }
    void SetHasUserConsent(bool consent) override { state_->consent = consent; }
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetMuted(bool) override {}
    void SetCallbacks(platform::AdKind kind, platform::AdCallbacks callbacks) override { state_->Of(kind) = std::move(callbacks); }
    void Load(platform::AdKind kind, const std::string&) override { ++state_->loads[static_cast<int>(kind)]; }
    bool IsReady(platform::AdKind kind, const std::string&) const override { return state_->ready[static_cast<int>(kind)]; }
    void Show(platform::AdKind kind, const std::string&, const std::string& placement) override {
        state_->shownPlacements.push_back(placement);
        std::weak_ptr<FakeAds> weak = state_;
        state_->queue.push_back([weak, kind] {
            auto state = weak.lock();
            if (!state) return;
            auto& callbacks = state->Of(kind);
            if (kind == platform::AdKind::Rewarded && state->pays && callbacks.receivedReward) callbacks.receivedReward();
            if (callbacks.hidden) callbacks.hidden();
        });
    }

private:
    std::shared_ptr<FakeAds> state_;
};

/// Plays the queued ads, one frame after they were shown.
class FakeAdsDriver : public engine::Component {
public:
    std::shared_ptr<FakeAds> state;

protected:
    void Update() override {
        if (state) state->RunQueue();
    }
};

/// An ads manager over the fake SDK on a new object, initialised as after the online load.
inline std::shared_ptr<FakeAds> AddFakeAds(engine::Engine& engine, bool initialise = true) {
    auto state = std::make_shared<FakeAds>();
    engine::GameObject& object = engine.CreateObject("Ads");
    object.AddComponent<FakeAdsDriver>().state = state;
    object.AddComponent<AppLovinAdsManager>().SetProvider(std::make_unique<FakeAdsProvider>(state));
    if (initialise) EventManager::DispatchEvent("APP_INITIALIZE_COMPLETED");
    return state;
}

}  // namespace testing_support
