/** @file restore_fuel_controller.h The refuelling dialog: one unit or a full tank for gold. */
#pragma once

#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "ui/dialog_controller.h"

class ResourcePriceContainer;

class RestoreFuelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> FuelText{this, "FuelText"};
};

class RestoreFuelController : public DialogController {
public:
    engine::Handle<ResourcePriceContainer> priceFullUi, priceOneUi;
    std::shared_ptr<DataModel::CarData> carData;
    int curFuel = 0;
    int maxFuel = 0;

    void Initialize(std::shared_ptr<DataModel::CarData> car);
    void UpdateUI();
    /// Nothing at a full tank; too little gold opens the gold alert and the dialog stays.
    void RestoreOne();
    /// As one unit, for what the tank lacks; closes with 1 once paid.
    void RestoreFull();

private:
    bool Restore(int units);
};
