/** @file stand_in_controllers.h Screens and dialogs of subsystems not built yet. */
#pragma once

#include <any>
#include <string>

#include "core/event.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"

class StandInContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    /// What the screen or dialog it stands in for is.
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
    engine::ui::ObservableProperty<std::string> DataText{this, "DataText"};
};

/// Shows its screen type, what that screen is and the data object it was given; Back (or the
/// back key) returns to the screen below.
class StandInScreenController : public ScreenController {
public:
    void Initialize(const std::any& data) override;
    /// Closes the screen; with no screen left below, the map opens.
    void Back();
    std::any data;

protected:
    void Update() override;
};

/// Shows its dialog name and what that dialog is; its one button closes it with true.
class StandInDialogController : public DialogController {
public:
    std::string dialogName;

protected:
    void Start() override;
};
