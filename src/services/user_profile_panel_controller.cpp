/** @file user_profile_panel_controller.cpp The profile card's filling and its event handlers. */
#include "services/user_profile_panel_controller.h"

#include <string>

#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "services/avatar_selection_controller.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"

namespace {

using H = Events::EventHandler;

}  // namespace

// Keeps the card in step with the global profile by redrawing the part each event concerns.
// Enabling registers the listeners and then refreshes everything, which picks up changes made
// while the card was disabled; disabling removes the same listeners. The handlers read current
// values from GlobalData instead of taking them from the event, and finish with RefreshUI. The
// account picture is the one asynchronous piece: a default label is shown first and a callback may
// replace it.
void UserProfilePanelController::OnEnable() {
    EventManager::AddEventListener("ProfileResourcesChanged", H::Bind(this, &UserProfilePanelController::OnResourcesUpdated));
    EventManager::AddEventListener("AVATAR_CHANGED", H::Bind(this, &UserProfilePanelController::OnAvatarUpdated));
    EventManager::AddEventListener("NICKNAME_CHANGED", H::Bind(this, &UserProfilePanelController::OnNicknameUpdated));
    EventManager::AddEventListener("PLAYER_EXP_UPDATED", H::Bind(this, &UserProfilePanelController::OnPlayerExpUpdated));
    EventManager::AddEventListener("SOCIAL_ACCOUNT_AUTHENTICATED", H::Bind(this, &UserProfilePanelController::OnSocialAccountHandler));
    UpdateProfile();
}

void UserProfilePanelController::OnDisable() {
    // Each removal repeats the event name, object and method used in OnEnable. A listener added
    // there needs its counterpart here, or the disabled card would go on receiving that event.
    EventManager::RemoveEventListener("ProfileResourcesChanged", H::Bind(this, &UserProfilePanelController::OnResourcesUpdated));
    EventManager::RemoveEventListener("AVATAR_CHANGED", H::Bind(this, &UserProfilePanelController::OnAvatarUpdated));
    EventManager::RemoveEventListener("NICKNAME_CHANGED", H::Bind(this, &UserProfilePanelController::OnNicknameUpdated));
    EventManager::RemoveEventListener("PLAYER_EXP_UPDATED", H::Bind(this, &UserProfilePanelController::OnPlayerExpUpdated));
    EventManager::RemoveEventListener("SOCIAL_ACCOUNT_AUTHENTICATED",
                                      H::Bind(this, &UserProfilePanelController::OnSocialAccountHandler));
}

// RefreshUI runs last so that the rebuild is counted once, after all the texts are set.
void UserProfilePanelController::UpdateProfile() {
    UpdatePlayerAvatar();
    UpdatePlayerName();
    UpdatePlayerLevel();
    RefreshUI();
}

void UserProfilePanelController::UpdatePlayerAvatar() {
    const auto* profile = GlobalData::Profile();
    // Without a profile the flag is passed as nullopt, so FlagName also decides the text for the
    // case where no flag is known.
    if (auto* image = flag.Get()) image->text = "Flag: " + AvatarSelectionController::FlagName(profile ? profile->Flag : std::nullopt);
    // Set before the sign-in test, so a player who is not signed in gets the default label even if
    // an account picture was shown earlier.
    ShowPicture(false);
    if (!GameSocialAccountUtils::IsAuthenticated()) return;
    // The picture may come late or never: the default stays until it does.
    auto self = GetHandle<UserProfilePanelController>();
    // The callback captures a handle instead of this and tests it before use, because the answer
    // can arrive after the component is gone. A null picture keeps the default label.
    GameSocialAccountUtils::RequestPublicUserPicture([self](std::shared_ptr<engine::Texture2D> picture) {
        if (self) self->ShowPicture(picture != nullptr);
    });
}

void UserProfilePanelController::ShowPicture(bool fromAccount) {
    if (auto* image = avatar.Get()) image->text = fromAccount ? "Picture: account" : "Picture: default";
}

void UserProfilePanelController::UpdatePlayerName() {
    const auto* profile = GlobalData::Profile();
    // With no profile the text becomes empty, so a name shown earlier does not linger.
    if (auto* text = nameText.Get()) text->text = profile ? profile->Nickname : std::string();
}

void UserProfilePanelController::UpdatePlayerLevel() {
    auto profile = GlobalData::UserProfile;
    // The lookup needs both the profile and the configurations; if either is missing, or no level
    // is found, the card shows 0.
    const auto* level = profile && GlobalData::Configurations ? ConfigurationsExtensions::GetLevelCurrent(*profile) : nullptr;
    if (auto* text = levelText.Get()) text->text = std::to_string(level ? level->index : 0);
}

void UserProfilePanelController::RefreshUI() {
    // No layout engine stands in: the terminal's lines fit any text, so a rebuild is only counted.
    ++refreshes;
}

void UserProfilePanelController::OnResourcesUpdated(Events::Event& e) {
    const auto* changed = dynamic_cast<const ProfileResourcesChangedEvent*>(&e);
    // The cast guards against an event of another class under the same name. Resources other than
    // "xp" cannot change the level, so they cause no rebuild.
    if (!changed || changed->ResourceId() != "xp") return;
    UpdatePlayerLevel();
    RefreshUI();
}

void UserProfilePanelController::OnPlayerExpUpdated(Events::Event&) {
    UpdatePlayerLevel();
    RefreshUI();
}

void UserProfilePanelController::OnAvatarUpdated(Events::Event&) {
    UpdatePlayerAvatar();
    RefreshUI();
}

void UserProfilePanelController::OnNicknameUpdated(Events::Event&) {
    UpdatePlayerName();
    RefreshUI();
}

// Sign-in decides whether a picture is requested at all, so the avatar update has to run again
// here; the level is left alone.
void UserProfilePanelController::OnSocialAccountHandler(Events::Event&) {
    UpdatePlayerName();
    UpdatePlayerAvatar();
    RefreshUI();
}
