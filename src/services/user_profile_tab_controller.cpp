/** @file user_profile_tab_controller.cpp The settings tab's handlers. */
#include "services/user_profile_tab_controller.h"

#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "core/utils/string_utils.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "platform/system_browser.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/avatar_selection_controller.h"
#include "services/game_social_account_utils.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

// Fills the tab's labels once on Awake and afterwards follows only the flag, through the
// AVATAR_CHANGED event. The button handlers keep no state: they open dialogs by name, pass a typed
// code to CheckCode, or start a routine supplied from outside. Those routines are static hooks
// shared by every instance, and a handler whose hook is empty does nothing.
void UserProfileTabController::OnEnable() {
    EventManager::AddEventListener("AVATAR_CHANGED", Events::EventHandler::Bind(this, &UserProfileTabController::OnFlagUpdated));
}

void UserProfileTabController::OnDisable() {
    EventManager::RemoveEventListener("AVATAR_CHANGED", Events::EventHandler::Bind(this, &UserProfileTabController::OnFlagUpdated));
}

void UserProfileTabController::UpdateAttributes() {
    auto profile = GlobalData::UserProfile;
    if (auto* text = levelText.Get()) {
        // The level needs both the profile and the configurations; otherwise 0 is shown. An index
        // of 7 gives "7 " followed by the localized word.
        const auto* level = profile && GlobalData::Configurations ? ConfigurationsExtensions::GetLevelCurrent(*profile) : nullptr;
        text->text = std::to_string(level ? level->index : 0) + " " + LocalizationManager::Get("level");
    }
    if (auto* text = versionText.Get())
        text->text = StringUtils::Prefixed("v", engine::Engine::Exists() ? engine::Engine::Current().device().applicationVersion : std::string());
    ShowFlag();
}

void UserProfileTabController::ShowFlag() {
    auto* image = flagImage.Get();
    const auto* profile = GlobalData::Profile();
    // Without a profile the label keeps its previous text.
    if (image && profile) image->text = "Flag: " + AvatarSelectionController::FlagName(profile->Flag);
}

void UserProfileTabController::OnFlagUpdated(Events::Event&) { ShowFlag(); }

void UserProfileTabController::OnClickReadPP() {
    // The address comes from the configuration, and when the constant is absent the click opens
    // nothing.
    if (const auto address = ConfigurationsExtensions::GetConstantConfiguration("privatePolicyURL")) SystemBrowser::OpenURL(*address);
}

void UserProfileTabController::CodeTextEditEnded(const std::string& text) {
    // CheckCode takes a reference, so the profile must be tested first. Its result is dropped
    // here: a refusal is reported on the console, and a success opens the rewards dialog itself.
    if (auto profile = GlobalData::UserProfile) UserProfileExtensions::CheckCode(*profile, text);
}

// The returned dialog is ignored in these three handlers, so having no UI, which yields null,
// needs no special case.
void UserProfileTabController::SelectFlagHandler() { UserProfileExtensions::ShowDialog("Avatars"); }
void UserProfileTabController::ChangeGMTHandler() { UserProfileExtensions::ShowDialog("ChangeTimeZone"); }
void UserProfileTabController::ChangeGMTDisabledHandler() { UserProfileExtensions::ShowDialog("Alerts/ChangeTimeZoneAlert"); }

void UserProfileTabController::OnLaunchTutorial() {
    // Calling an empty std::function throws, so each hook is tested before it is called to create
    // its routine.
    if (LaunchTutorialRace) RoutineUtils::Start(LaunchTutorialRace());
}

void UserProfileTabController::OnSaveProgress() {
    if (SaveProgress) RoutineUtils::Start(SaveProgress());
}

void UserProfileTabController::OnLoadProgress() {
    // Sign-in is checked at the moment of the click, before the hook is called, so no load routine
    // is created for a player who is not signed in.
    if (LoadProgress && GameSocialAccountUtils::IsAuthenticated()) RoutineUtils::Start(LoadProgress());
}
