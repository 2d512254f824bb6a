/** @file social_platform_controller.h The account block of the profile dialog: sign-in, Facebook link, nickname. */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine::ui {
class InputField;
}
namespace Events {
class Event;
}

class SocialPlatformController : public engine::Component {
public:
    static constexpr const char* nicknameRegex = "[^A-Za-z0-9_-]";
    static constexpr std::size_t kMinNickname = 4;
    static constexpr std::size_t kMaxNickname = 12;

    engine::Handle<engine::GameObject> logInGroup;
    engine::Handle<engine::GameObject> logOutGroup;
    engine::Handle<engine::GameObject> facebookLogIn;
    engine::Handle<engine::GameObject> facebookLogOut;
    engine::Handle<engine::GameObject> editNicknameMarker;
    engine::Handle<engine::ui::InputField> nickname;

    /// The typed text without the characters outside letters, digits, "_" and "-", cut to 12;
    /// none when fewer than 4 remain.
    static std::optional<std::string> FilterNickname(const std::string& typed);

    /// Set by the shell: save to the server, then sign out (it needs the server).
    static inline std::function<engine::Routine()> LogOutRoutine;

    void InvalidateUi();
    void Authenticate();
    void LogOut();
    void OnFacebookLogIn();
    void OnFacebookLogOut();
    void NicknameTextEditEnded(const std::string& text);

protected:
    void Awake() override { InvalidateUi(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSocialAccountHandler(Events::Event& e);
    void OnNicknameUpdated(Events::Event& e);
    void OnAvatarChanged(Events::Event& e);
    void ShowNickname();
};
