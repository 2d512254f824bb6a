/** @file cars_list_controller.h The car list dialogs "CarList" and "CarListExtended", opened at a car model. */
#pragma once

#include <string>

#include "engine/handle.h"
#include "ui/dialog_controller.h"

class CarsList;

/// Openers show the dialog by name, then call `Initialize` with the model. A dialog opened by
/// name alone initialises itself with the profile's active car when it starts.
class CarsListController : public DialogController {
public:
    engine::Handle<CarsList> carsList;
    int careerCarsListMode = 0;
    /// The model the dialog was opened for; only the extended list reads it.
    std::string CarModel;

    /// Stores the model, takes the dialog's own list when none is set, initialises and shows it;
    /// without a list it only warns.
    void Initialize(const std::string& model);
    /// Tells the navigation bar and closes with false.
    void Hide();
    void CloseBase(bool result) { Close(result); }
    bool IsInitialized() const { return initialized_; }

protected:
    void Start() override;

private:
    bool initialized_ = false;
};
