/** @file orvane_service_manager.h The adapter to the Orvane service and its tracker. */
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace Events {
/* Declares the singleton adapter that forwards tracked events to Orvane. It joins the tracking bus
   while enabled and sends records only after Initialize has run. */
class Event;
}

class OrvaneServiceManager : public Singleton<OrvaneServiceManager> {
public:
    static constexpr const char* kName = "OrvaneServiceManager";
    static constexpr const char* kService = "Orvane";

    OrvaneServiceManager();

    std::string appId;
    std::string appSecret;
    std::string sdkKey;
    /* In seconds, as is the forcing period; both must be set before the first Initialize to have
       an effect. */
    std::int64_t bufferingPeriod = 15;
    std::int64_t forcingPeriod = 0;
    bool IsInitialized = false;

    void Initialize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInit(Events::Event& e);
    void OnBasic(Events::Event& e);
    void OnPurchase(Events::Event& e);
};
