/** @file facebook_manager.h The adapter to Facebook app events and Facebook sign-in. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/asset.h"

namespace Events {
class Event;
}

class FacebookManager : public Singleton<FacebookManager> {
public:
    static constexpr const char* kName = "FacebookManager";
    static constexpr const char* kService = "Facebook";
    using PictureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    using NameCallback = std::function<void(const std::optional<std::string>&)>;

    std::optional<std::string> LocalUserId;
    std::optional<std::string> LocalUserName;
    std::shared_ptr<engine::Texture2D> LocalUserPic;
    std::function<void()> onLocalUserDetailsFetchFinished;

    bool IsInitialized() const { return initialized_; }
    bool IsUserLoggedIn() const;
    void Initialize();

    /// Logs in through the sign-in stand-in's Facebook account; `onFinished` runs once the
    /// attempt has ended, after the user's details on success.
    void UserRequestLogin(std::function<void()> onFinished);
    /// Name and picture of a Facebook user. Only the logged-in user is known here, and no user
    /// has a picture: the picture callback always gets none, the name callback only for that user.
    void UserRequestInfo(const std::string& id, NameCallback onName, PictureCallback onPicture);
    void UserLogOut();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnInit(Events::Event& e);
    void OnBasic(Events::Event& e);
    void OnPurchase(Events::Event& e);
    void OnLoginResult(bool loggedIn);

    bool initialized_ = false;
};
