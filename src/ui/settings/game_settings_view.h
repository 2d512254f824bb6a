/** @file game_settings_view.h The settings view template, shown in the profile dialog and the race settings dialog. */
#pragma once

namespace engine {
class GameObject;
}

namespace GameSettingsView {

inline constexpr const char* kPath = "Ui/Panels/GameSettingsView";

/// Builds the view (its controller and view model on the root) under the root.
void Build(engine::GameObject& root);
/// Registers the view's template, unless one is registered.
void Register();

}  // namespace GameSettingsView
