/** @file tour_restore_shared_fuel_controller.h The dialog "RestoreSharedFuel": one unit or the tank of the shared fuel, and the time to the next unit. */
#pragma once

#include <optional>

#include "config/resource_records.h"
#include "core/event.h"
#include "core/event_handler.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class ResourcePriceContainer;

class TourRestoreSharedFuelController : public DialogController {
public:
    static constexpr int kDefaultTank = 10;

    engine::Handle<ResourcePriceContainer> priceOneUi, priceFullUi;
    engine::Handle<engine::ui::Text> timerText;
    int curFuel = 0;
    int maxFuel = 0;
    std::optional<ResourceConfig> resource;
    std::optional<ResourceRechargeConfig> resourceRecharge;

    void RestoreOne();
    /// Closes with true once paid.
    void RestoreFull();
    void OnFuelUpdated(Events::Event& e);
    void UpdateFuelTimer();

    /// The price of one unit (currency and amount); none without a fuel row or when its price does not read.
    std::optional<DataModel::Constants::ResourceItem> UnitPrice() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Read();
    /// Buys `units` for their price; false when the currency is missing (its alert is open).
    bool Buy(int units);
};
