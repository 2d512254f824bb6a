/** @file crates_utils.cpp A crate prize credited and shown. */
#include "economy/crates_utils.h"

#include <vector>

#include "app/global_data.h"
#include "profile/user_data.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "economy/rewards_controller.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace CratesUtils {

bool GenerateCratePrizeAndShowDialog(const std::string& prize, const LeagueConfig*, const std::string& source,
                                     const std::string& price, const std::optional<std::string>&) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return false;
    std::vector<DataModel::Constants::ResourceItem> items;
    ConfigurationsUtils::ParseResource(prize, &items);
    if (items.empty()) {
        Console::Warning("[CratesUtils] The prize \"" + prize + "\" does not read: nothing is granted");
        return false;
    }
    UserProfileExtensions::AddResources(*user, items, source, price);
    if (UiController::IsInstantiated())
        if (auto* rewards = UiController::Instance()->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize(items);
    return true;
}

}  // namespace CratesUtils
