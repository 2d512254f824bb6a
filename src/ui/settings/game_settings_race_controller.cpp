/** @file game_settings_race_controller.cpp Making the settings view inside the race settings dialog. */
#include "ui/settings/game_settings_race_controller.h"

#include "core/console.h"
#include "core/resources_manager.h"

void GameSettingsRaceController::Awake() {
    engine::GameObject* parent = contentParent ? contentParent.Get() : &gameObject();
    if (!ResourcesManager::InstantiateTemplate(parent, settingsViewTemplate))
        Console::Error("[GameSettingsRaceController] the settings view cannot be made: " + settingsViewTemplate);
}
