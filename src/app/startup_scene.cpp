/** @file startup_scene.cpp Builder of the start-up scene. */
#include "app/startup_scene.h"

#include "app/application_manager.h"
#include "app/localization_manager.h"
#include "audio/audio_controller.h"
#include "ui/ui_controller.h"

namespace StartupScene {

void Register(engine::Engine& engine) {
    engine.RegisterScene(kName, [](engine::Engine& e, engine::Scene&) {
        auto& manager = e.CreateObject("ApplicationManager");
        e.DontDestroyOnLoad(manager);
        manager.AddComponent<ApplicationManager>();
        // Wakes before the settings are applied at start: waking resets the language.
        auto& localization = manager.AddComponent<LocalizationManager>();
        localization.SystemMessages = e.resources().Load<engine::TextAsset>(LocalizationManager::SYSTEM_MESSAGES_PATH);
        manager.AddComponent<AudioController>();
        auto& ui = e.CreateObject("UiController");
        ui.AddComponent<UiController>();
    });
}

}  // namespace StartupScene
