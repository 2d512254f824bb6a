/** @file game_settings_race_controller.h The settings dialog of a race, holding the settings view. */
#pragma once

#include <string>

#include "engine/handle.h"
#include "ui/dialog_controller.h"

class GameSettingsRaceController : public DialogController {
public:
    /// The view's template path, and where it goes.
    std::string settingsViewTemplate;
    engine::Handle<engine::GameObject> contentParent;

protected:
    void Awake() override;
};
