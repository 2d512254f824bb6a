/** @file user_profile_light.h Another player as leader boards show them; never saved. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "profile/social_accounts_data.h"

namespace DataModel {

enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

struct UserProfileLight {
    SocialAccountsData SocialProfile;
    std::string userName;
    std::string id;
    bool isFriend = false;
    UserState state = UserState::Online;
    std::shared_ptr<engine::Texture2D> image;
};

}  // namespace DataModel
