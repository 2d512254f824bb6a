/** @file menu_camera.cpp The menu camera's target and settings. */
#include "cameras/menu_camera.h"

#include "cameras/orbit/camera_change_setting_event.h"
#include "core/event_manager.h"

namespace {
Events::EventHandler ChangeHandler(MenuCamera* camera) {
    return Events::EventHandler::Bind(camera, &MenuCamera::OnChangeSettingForBus);
}
}  // namespace

void MenuCamera::ApplySettings(bool /*keepVerticalAngle*/) {
    ++appliedSettings;
}

void MenuCamera::SetTarget(engine::GameObject* transform) {
    target = transform ? transform->GetHandle() : engine::Handle<engine::GameObject>{};
}

void MenuCamera::OnEnable() {
    EventManager::AddEventListener(CameraChangeSettingEvent::ID, ChangeHandler(this));
}

void MenuCamera::OnDisable() {
    EventManager::RemoveEventListener(CameraChangeSettingEvent::ID, ChangeHandler(this));
}

void MenuCamera::OnChangeSettingForBus(Events::Event& e) {
    if (auto* change = dynamic_cast<CameraChangeSettingEvent*>(&e)) setting = change->settings;
}
