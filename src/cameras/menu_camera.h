/** @file menu_camera.h The orbit camera of the menu scene, as much of it as the menu screens use. */
#pragma once

#include <string>

#include "core/event.h"
#include "core/singleton.h"
#include "engine/game_object.h"
#include "engine/handle.h"

/// Holds its orbit target and the setting it last applied; it runs no sequences and no moves,
/// so it is never busy.
class MenuCamera : public Singleton<MenuCamera> {
public:
    /// The picture its fades use.
    engine::Handle<engine::GameObject> splash;
    bool isSequence = false;
    bool isBusy = false;
    engine::Handle<engine::GameObject> target;
    std::string setting = "default";
    int appliedSettings = 0;

    /// Applies the current camera setting (keeping the vertical angle when asked).
    void ApplySettings(bool keepVerticalAngle);
    void SetTarget(engine::GameObject* transform);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
public:
    void OnChangeSettingForBus(Events::Event& e);
};
