/** @file restore_health_controller.h The repair dialog: the missing health for silver in one step. */
#pragma once

#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "ui/dialog_controller.h"

class ResourcePriceContainer;

class RestoreHealthContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> HealthText{this, "HealthText"};
};

class RestoreHealthController : public DialogController {
public:
    engine::Handle<ResourcePriceContainer> priceUi;
    std::shared_ptr<DataModel::CarData> carData;

    void Initialize(std::shared_ptr<DataModel::CarData> car);
    /// Nothing at full health; too little silver opens the silver alert and the dialog stays.
    void RestoreFull();
};
