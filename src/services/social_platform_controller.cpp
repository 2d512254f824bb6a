/** @file social_platform_controller.cpp Sign-in state, Facebook link and the typed nickname rule. */
#include "services/social_platform_controller.h"

#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "profile/profile_data.h"
#include "services/analytics/facebook_manager.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

namespace {
// Keeps the account panel in step with the sign-in state and handles the player's log-in, log-out
// and nickname edits. Buttons pass their requests to GameSocialAccountUtils or the log-out
// routine, and the events listened to while enabled bring the panel up to date. InvalidateUi
// redraws the whole panel and ShowNickname just the name field. Typed names go through
// FilterNickname before they reach the profile.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
bool FacebookLoggedIn() { return GameSocialAccountUtils::IsAuthenticatedIn(SocialNetworkType::FACEBOOK); }
}  // namespace

// Keeps ASCII letters, digits, "_" and "-", so "Ann B!" becomes "AnnB". It works byte by byte, and
// letters outside ASCII are dropped whole, since their UTF-8 bytes all fall outside these ranges.
std::optional<std::string> SocialPlatformController::FilterNickname(const std::string& typed) {
    std::string kept;
    for (unsigned char c : typed)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            kept.push_back(static_cast<char>(c));
    // The minimum is tested on what is left after filtering, not on the typed length. A name that
    // is too long is cut, not refused.
    if (kept.size() < kMinNickname) return std::nullopt;
    return kept.substr(0, kMaxNickname);
}

void SocialPlatformController::OnEnable() {
    EventManager::AddEventListener("SOCIAL_ACCOUNT_AUTHENTICATED", Events::EventHandler::Bind(this, &SocialPlatformController::OnSocialAccountHandler));
    EventManager::AddEventListener("NICKNAME_CHANGED", Events::EventHandler::Bind(this, &SocialPlatformController::OnNicknameUpdated));
    EventManager::AddEventListener("AVATAR_CHANGED", Events::EventHandler::Bind(this, &SocialPlatformController::OnAvatarChanged));
}

// Mirrors OnEnable pair by pair; an event added there needs its removal here, or the listener
// would outlive the enabled state.
void SocialPlatformController::OnDisable() {
    EventManager::RemoveEventListener("SOCIAL_ACCOUNT_AUTHENTICATED", Events::EventHandler::Bind(this, &SocialPlatformController::OnSocialAccountHandler));
    EventManager::RemoveEventListener("NICKNAME_CHANGED", Events::EventHandler::Bind(this, &SocialPlatformController::OnNicknameUpdated));
    EventManager::RemoveEventListener("AVATAR_CHANGED", Events::EventHandler::Bind(this, &SocialPlatformController::OnAvatarChanged));
}

void SocialPlatformController::ShowNickname() {
    auto* field = nickname.Get();
    const auto* profile = GlobalData::Profile();
    if (!field || !profile) return;
    // Without notification: the field's own listeners must not take this as typing.
    auto listeners = std::exchange(field->onValueChanged, {});
    field->SetText(profile->Nickname);
    // Gives the listeners back; without this the field would stop reporting what the player types.
    field->onValueChanged = std::move(listeners);
}

// The main sign-in and the Facebook link are separate states, so either can be on without the
// other.
void SocialPlatformController::InvalidateUi() {
    const bool signedIn = GameSocialAccountUtils::IsAuthenticated();
    Show(logInGroup, !signedIn);
    Show(logOutGroup, signedIn);
    Show(facebookLogIn, !FacebookLoggedIn());
    Show(facebookLogOut, FacebookLoggedIn());
    ShowNickname();
    // The nickname can be edited only while signed out, and the marker below follows the same
    // rule.
    if (auto* field = nickname.Get()) field->interactable = !signedIn;
    Show(editNicknameMarker, !signedIn);
}

void SocialPlatformController::Authenticate() { GameSocialAccountUtils::Authenticate(); }

void SocialPlatformController::LogOut() {
    // The routine is supplied from outside; while none is set, the button does nothing.
    if (LogOutRoutine) RoutineUtils::Start(LogOutRoutine());
}

void SocialPlatformController::OnFacebookLogIn() {
    if (!FacebookLoggedIn()) GameSocialAccountUtils::Authenticate(SocialNetworkType::FACEBOOK);
}

void SocialPlatformController::OnFacebookLogOut() {
    if (!FacebookLoggedIn()) return;
    GameSocialAccountUtils::LogOut(SocialNetworkType::FACEBOOK);
    // Switches the two buttons directly, without waiting for an event to redraw the panel.
    Show(facebookLogIn, true);
    Show(facebookLogOut, false);
}

// Stores an accepted name and announces it; a refused one changes nothing in the profile.
void SocialPlatformController::NicknameTextEditEnded(const std::string& text) {
    auto* profile = GlobalData::Profile();
    if (!profile) return;
    const auto name = FilterNickname(text);
    if (!name) {
        if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog("Alerts/InvalidNicknameAlert");
        // Puts the stored nickname back over the refused text.
        ShowNickname();
        return;
    }
    // Stored before both events, so that their listeners see the new name. "NICKNAME_CHANGED" also
    // brings this field up to date through OnNicknameUpdated, so a typed "Ann B" turns into the
    // stored "AnnB".
    profile->Nickname = *name;
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("NICKNAME_CHANGED");
}

void SocialPlatformController::OnSocialAccountHandler(Events::Event&) { InvalidateUi(); }
// A new nickname affects just the field, so the rest of the panel is not redrawn.
void SocialPlatformController::OnNicknameUpdated(Events::Event&) { ShowNickname(); }
void SocialPlatformController::OnAvatarChanged(Events::Event&) { InvalidateUi(); }
