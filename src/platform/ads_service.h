/** @file ads_service.h Stand-in for the advertisement service. */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "platform/ads_event.h"


/// There is no advertisement network on this machine: every "Ads" request is answered on the next
/// frame with `answer`, an error as a device without ads would give, unless a test sets another.
/// Requests of one frame are answered in order; a request is answered once.
class AdsService : public engine::Component {
public:
    AdsCallbackEventType answer = AdsCallbackEventType::ErrorAdNotAvailable;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnAds(Events::Event& e);
    struct Pending {
        AdsTypes type;
        AdsPlacementTypes placement;
        SourceAdvertisingInitiationType source;
        std::int64_t frame;
    };
    std::vector<Pending> pending_;
};
