/** @file user_profile_controller.h The player's profile dialog, as far as the settings it holds. */
#pragma once

#include "engine/handle.h"
#include "ui/dialog_controller.h"

class GameSettingsController;
namespace engine::ui {
class Text;
}

/// Holds the settings view as its settings tab. Its close control first closes an open choice
/// of input modes; closing the dialog tells the navigation bar to forget it.
class UserProfileController : public DialogController {
public:
    engine::Handle<engine::GameObject> settingsTab;
    engine::Handle<GameSettingsController> settings;
    engine::Handle<engine::ui::Text> UIDText;

    /// "UID:" and the server identifier, hidden when there is none.
    void ShowUid();

    /// Switches to the settings tab when it is not the current one.
    void OnSettingsTabHandler();
    bool IsSettingsTab() const;
    void OnCloseButtonHandler();
};
