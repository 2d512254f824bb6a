/** @file startup_scene.cpp Builder of the start-up scene. */
#include "app/startup_scene.h"

#include "app/application_manager.h"
#include "ui/ui_controller.h"

namespace StartupScene {

void Register(engine::Engine& engine) {
    engine.RegisterScene(kName, [](engine::Engine& e, engine::Scene&) {
        auto& manager = e.CreateObject("ApplicationManager");
        e.DontDestroyOnLoad(manager);
        manager.AddComponent<ApplicationManager>();
        auto& ui = e.CreateObject("UiController");
        ui.AddComponent<UiController>();
    });
}

}  // namespace StartupScene
