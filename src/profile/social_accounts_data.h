/** @file social_accounts_data.h The player's linked social accounts. */
#pragma once

#include <optional>
#include <string>

#include "profile/json_mapping.h"

namespace DataModel {

/// All null until sign-in fills them.
struct SocialAccountsData {
    std::optional<std::string> GPGsId;
    std::optional<std::string> GPGsNickname;
    std::optional<std::string> FacebookId;
    std::optional<std::string> FacebookNickname;
    std::optional<std::string> AppleStoreId;
    std::optional<std::string> AppleStoreNickname;
    std::optional<std::string> SingInWithApple;  // spelled so in saved documents

    friend bool operator==(const SocialAccountsData&, const SocialAccountsData&) = default;
};

NIGHTLANE_JSON_MAPPING(SocialAccountsData);

}  // namespace DataModel
