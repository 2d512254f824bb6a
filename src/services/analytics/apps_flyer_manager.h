/** @file apps_flyer_manager.h The adapter to the AppsFlyer attribution service. */
#pragma once

#include <string>

#include "core/singleton.h"

namespace Events {
// Declares the singleton adapter that forwards tracked events to AppsFlyer. The protected
// overrides join and leave the tracking bus, and the private handlers forward records once
// Initialize has set IsInitialized.
class Event;
}

class AppsFlyerManager : public Singleton<AppsFlyerManager> {
public:
    static constexpr const char* kName = "AppsFlyerManager";
    static constexpr const char* kService = "AppsFlyer";

    AppsFlyerManager();

    // Holds the decoded key, not its hex form.
    std::string devKeyId;
    // Passed on only by the first Initialize, so it must be set before that.
    bool isDebug = false;
    bool IsInitialized = false;

    void Initialize();
    /// The service's conversion callbacks: logged only.
    void onConversionDataSuccess(const std::string& text);
    void onConversionDataFail(const std::string& text);
    void onAppOpenAttribution(const std::string& text);
    void onAppOpenAttributionFailure(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnInit(Events::Event& e);
    void OnBasic(Events::Event& e);
    void OnPurchase(Events::Event& e);
};
