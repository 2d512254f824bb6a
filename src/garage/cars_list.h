/** @file cars_list.h The list of the player's cars inside a car-list dialog. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class CarsListController;

/// Stand-in until the garage's car list exists: names every owned car model and marks the one
/// the dialog was opened at.
class CarsList : public engine::Component {
public:
    engine::Handle<engine::ui::Text> label;

    /// Takes the model to mark from its dialog.
    void Initialize(CarsListController& dialog);
    void Show();

    const std::string& SelectedModel() const { return selectedModel; }
    bool IsShown() const { return shown; }

private:
    std::string selectedModel;
    bool shown = false;
};
