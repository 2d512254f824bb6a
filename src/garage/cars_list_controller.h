/** @file cars_list_controller.h The car-list dialog, opened at a car model. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/handle.h"
#include "ui/dialog_controller.h"

class CarsList;

/// Does not outlive a jump back to the map: closes with false on "CLOSE_ALL_DIALOGS".
class CarsListController : public DialogController {
public:
    /// The model the list opens at.
    std::string carModel;
    engine::Handle<CarsList> carsList;

    /// Stores the model, then sets up the dialog's car list with it and shows it; a dialog
    /// without a list only logs a warning.
    void Initialize(const std::string& _carModel);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
};
