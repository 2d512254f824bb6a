/** @file donuts_loose_controller.h The dialog "DonutsLoose". */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class DonutsLooseContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
};

/// Empties its description when it wakes; its close button ends it.
class DonutsLooseController : public DialogController {
protected:
    void Awake() override;
};
