/** @file tracking_manager.h The analytics events the tracking derives from game events. */
#pragma once

#include "core/singleton.h"

class ClaimCarEvent;
namespace Events {
class Event;
}

/// Listens on the bus while enabled: a car claim ("ClaimCar") becomes the analytics event
/// `CarClaim` with the number of cars owned now, the car's model and the price label. While
/// enabled, each load of the "Menu" scene becomes the analytics event `Player`: how the player
/// is known and plays (no arguments without a loaded profile).
class TrackingManager : public Singleton<TrackingManager> {
public:
    static constexpr const char* kName = "TrackingManager";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClaimCarEventHandler(Events::Event& e);
};
