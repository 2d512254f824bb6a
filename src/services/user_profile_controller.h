/** @file user_profile_controller.h The player's profile dialog: its settings and debug tabs, the UID and the close. */
#pragma once

#include <any>

#include "engine/handle.h"
#include "ui/dialog_controller.h"

class GameSettingsController;
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

/// Opens on the settings tab; the debug tab is reachable only while the debug menu is allowed,
/// and its panel is built from the template `kDebugPanel` the first time it shows.
class UserProfileController : public DialogController {
public:
    static constexpr const char* kDebugPanel = "PreferencesDebug";

    engine::Handle<engine::ui::CanvasGroup> settingsTab;
    engine::Handle<engine::ui::CanvasGroup> debugTab;
    engine::Handle<engine::GameObject> settingsParent;
    engine::Handle<engine::GameObject> settingsTabButton;
    engine::Handle<engine::GameObject> debugParent;
    engine::Handle<engine::GameObject> debugTabButton;
    engine::Handle<GameSettingsController> settings;
    engine::Handle<engine::ui::Text> UIDText;

    /// Hides both tabs, shows the debug button only with the debug menu, makes the settings tab
    /// current and shows the UID. The template calls it once its controls are set.
    void Initialize();
    /// "UID:" and the server identifier, hidden when there is none.
    void ShowUid();

    void SetActiveTab(engine::ui::CanvasGroup* tab);
    void OnSettingsTabHandler();
    void OnDebugTabHandler();
    bool IsSettingsTab() const;
    bool IsDebugTab() const;
    void OnCopyUID();
    /// Closes an open choice of input modes first; otherwise the dialog, telling the bar.
    void Close(bool result) override;
    void Close(const std::any& result) override;
    void OnCloseButtonHandler();
    void OnHide();

private:
    engine::Handle<engine::ui::CanvasGroup> currentTab_;
    bool debugPanelBuilt_ = false;
};
