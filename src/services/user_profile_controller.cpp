/** @file user_profile_controller.cpp The settings tab and the close control of the profile dialog. */
#include "services/user_profile_controller.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "profile/user_profile_extensions_save.h"
#include "state/global_data.h"
#include "ui/settings/game_settings_controller.h"

void UserProfileController::OnSettingsTabHandler() {
    if (engine::GameObject* tab = settingsTab.Get(); tab && !tab->activeSelf()) tab->SetActive(true);
}

bool UserProfileController::IsSettingsTab() const {
    return settingsTab && settingsTab->activeSelf();
}

void UserProfileController::OnCloseButtonHandler() {
    if (GameSettingsController* view = settings.Get(); view && view->IsShowInputDialog()) {
        view->OnClickCloseInputDialog();
        return;
    }
    Close(false);
    EventManager::DispatchEvent("NAVIGATION_PANEL_CLOSE_CURRENT");
}

void UserProfileController::ShowUid() {
    auto* text = UIDText.Get();
    if (!text) return;
    const auto uid = UserProfileExtensions::GetNetworkUid(GlobalData::UserProfile.get());
    const bool shown = uid && !uid->empty();
    text->gameObject().SetActive(shown);
    if (shown) text->text = "UID: " + *uid;
}
