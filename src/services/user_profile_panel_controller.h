/** @file user_profile_panel_controller.h The profile card: flag, account picture, nickname and level. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}
namespace Events {
class Event;
}

/// Follows the profile through events while enabled and holds nothing beyond what it shows.
class UserProfilePanelController : public engine::Component {
public:
    engine::Handle<engine::GameObject> infoLayout;
    engine::Handle<engine::GameObject> expLayout;
    engine::Handle<engine::ui::Text> flag;    ///< the flag's name stands for its picture here
    engine::Handle<engine::ui::Text> avatar;  ///< names the picture shown: the account's or the default
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> levelText;
    /// Layout rebuilds so far; tests read it.
    int refreshes = 0;

    static constexpr const char* kDefaultPicture = "avatar_default";

    void UpdateProfile();
    void UpdatePlayerAvatar();
    void UpdatePlayerName();
    void UpdatePlayerLevel();
    void RefreshUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesUpdated(Events::Event& e);
    void OnPlayerExpUpdated(Events::Event& e);
    void OnAvatarUpdated(Events::Event& e);
    void OnNicknameUpdated(Events::Event& e);
    void OnSocialAccountHandler(Events::Event& e);
    void ShowPicture(bool fromAccount);
};
