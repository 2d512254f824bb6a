/** @file crates_utils.cpp A crate prize credited and shown. */
#include "economy/crates_utils.h"

#include <vector>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "economy/rewards_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace CratesUtils {

namespace {

bool IsCrate(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return false;
    const auto it = config->Resources_dic.find(id);
    return it != config->Resources_dic.end() && (it->second->type == "crate" || it->second->type == "card");
}

}  // namespace

std::string GenerateCratePrizeAndShowDialog(const std::string& prize, const LeagueConfig*, const std::string& source,
                                            const std::string&, const std::optional<std::string>&) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return {};
    std::vector<DataModel::Constants::ResourceItem> items;
    ConfigurationsUtils::ParseResource(prize, &items);
    if (items.empty()) {
        Console::Warning("[CratesUtils] The prize \"" + prize + "\" does not read: nothing is granted");
        return {};
    }
    for (const auto& item : items)
        if (IsCrate(item.Id))
            Console::Info("[CratesUtils] " + item.Id + " waits in the profile until crates can be opened");
    UserProfileExtensions::AddResources(*user, items, source, "na");
    if (UiController::IsInstantiated())
        if (auto* rewards = UiController::Instance()->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize(items);
    return items.front().Id + "_" + std::to_string(items.front().Amount);
}

}  // namespace CratesUtils
