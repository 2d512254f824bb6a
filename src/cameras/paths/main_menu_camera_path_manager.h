/** @file main_menu_camera_path_manager.h The main menu's camera path player, riding along with the menu car. */
#pragma once

#include "cameras/paths/camera_path_manager.h"
#include "core/event.h"
#include "engine/handle.h"

class MapMenuCarPlaceController;

/// Commanded by "MainMenuCameraPath" while enabled; its frame follows the menu car even when paused.
class MainMenuCameraPathManager : public CameraPathManager {
public:
    static constexpr const char* kDataPath = "CameraPaths/MainMenu";

    /// The one player of the scene, found on first use; null when there is none.
    static MainMenuCameraPathManager* Instance();
    engine::Handle<MapMenuCarPlaceController> carPlace;

    void OnCameraPathForBus(Events::Event& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    static inline MainMenuCameraPathManager* instance_ = nullptr;
};
