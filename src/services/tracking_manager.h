/** @file tracking_manager.h Game analytics events turned into named records for the adapters. */
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/event_dispatcher.h"
#include "engine/handle.h"
#include "services/log_app_event_type.h"
#include "services/tracking_basic_data.h"

class LogAppBasicEvent;

/// While enabled it hears the analytics events of the global bus and dispatches their records on
/// its own bus ("TrackingInit", "TrackingBasic", "TrackingPurchase"), where the adapters listen.
/// It also derives `LevelUp` from "xp" changes and `CarClaim` from "ClaimCar", and reports `Player`
/// on each load of the "Menu" scene.
class TrackingManager : public Events::EventBehaviour {
public:
    static constexpr const char* kName = "TrackingManager";
    static constexpr std::size_t kTypeCount = 37;

    /// Event names by type; empty for the types never tracked as basic events.
    static const std::array<const char*, kTypeCount>& EVENT_NAMES();
    /// The `Parameters` key whose value fills "{0}" of the name; empty for most types.
    static const std::array<const char*, kTypeCount>& EVENT_PARAM_NAMES();

    /// The scene's manager, searched for once and remembered while it lives; null without one.
    static TrackingManager* Instance();
    static void AddEventListener(const std::string& name, const Events::EventHandler& handler);
    static void RemoveEventListener(const std::string& name, const Events::EventHandler& handler);

    /// The record of a basic event, or none (with a warning) for a type that is never tracked
    /// or a named type whose name parameter is missing.
    static std::optional<TrackingBasicData> MakeRecord(const LogAppBasicEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLogAppInitEventHandler(Events::Event& e);
    void OnLogAppBasicEventHandler(Events::Event& e);
    void OnLogAppPurcaseEventHandler(Events::Event& e);
    void OnLogAppErrorEventHandler(Events::Event& e);
    void OnClaimCarEventHandler(Events::Event& e);
    void OnResChangedEventHandler(Events::Event& e);

    static inline engine::Handle<TrackingManager> instance_;
};
