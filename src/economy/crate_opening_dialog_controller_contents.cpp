/** @file crate_opening_dialog_controller_contents.cpp What a crate holds, and its crediting before the reveal. */
#include <algorithm>
#include <charconv>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/crate_opening_links.h"
#include "economy/crates_utils.h"
#include "economy/rewards_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Decides what a crate gives and pays it into the profile at once, before anything is revealed.
// FillPrizes chooses between a random roll and a fixed tutorial loot string; both branches fill
// the prizes member and end in Credit, which adds the resources, frees the slot, logs, advances
// tutorial and quests, and asks for a save. The tutorial string comes from a configured constant
// if there is one, else from a built-in default. DebugOnClickOpen is a separate path that rolls
// and pays on its own and then closes the dialog.
const char* LootConstant(TutorialStage stage) {
    switch (stage) {
        case TutorialStage::OPEN_CRATE: return "tutorialCrateLoot";
        case TutorialStage::MARKET_FREE_CRATE: return "tutorialCratePathToGloryPlayer";
        case TutorialStage::PATH_TO_GLORY_CAR: return "tutorialCratePathToGloryCar";
        default: return nullptr;
    }
}

// A constant counts as present when either the dictionary or the row list has it; with no
// configuration loaded the answer is false, which leaves FillPrizes on its built-in loot.
bool HasConstant(const std::string& key) {
    const auto& config = GlobalData::Configurations;
    if (!config) return false;
    if (config->Constants_dic.contains(key)) return true;
    return config->Constants && std::any_of(config->Constants->begin(), config->Constants->end(),
                                            [&key](const auto& row) { return row.id == key; });
}

}  // namespace

// Both strings use the comma-separated id:amount form that GenerateTutorialCratePrizes parses;
// they differ only in the steering part.
const char* CrateOpeningDialogController::DefaultTutorialLoot(TutorialStage stage) {
    return stage == TutorialStage::PATH_TO_GLORY_CAR
               ? "silver:33,engine_ROCKET_common:1,nitro_ROCKET_common:1,steering_ROCKET_rare:1"
               : "silver:33,engine_ROCKET_common:1,nitro_ROCKET_common:1,steering_ZARRAZ_common:1";
}

void CrateOpeningDialogController::FillPrizes() {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const auto& profile = *user->UserProfileData;
    const TutorialStage stage = profile.TutorialProgress;
    // OPEN_CRATE counts only until Credit sets TutorialCrate, while the other two stages count for
    // as long as TutorialProgress stays on them. These are exactly the stages LootConstant has a
    // name for, so the key below is never built from a null pointer.
    const bool tutorial = (stage == TutorialStage::OPEN_CRATE && !profile.TutorialCrate) ||
                          stage == TutorialStage::MARKET_FREE_CRATE || stage == TutorialStage::PATH_TO_GLORY_CAR;
    if (!tutorial) {
        GeneratePrizes();
        return;
    }
    const std::string key = LootConstant(stage);
    std::string loot = DefaultTutorialLoot(stage);
    if (HasConstant(key)) loot = ConfigurationsExtensions::GetConstantConfiguration(key).value_or(loot);
    GenerateTutorialCratePrizes(loot, stage);
}

void CrateOpeningDialogController::GeneratePrizes() {
    if (leagueCrateConfig.id.empty()) return;  // a slot crate of no row: nothing to roll, nothing spent
    prizes = CratesUtils::GenerateRandomPrizes(leagueCrateConfig);
    Credit(std::nullopt);
}

// Cuts the loot at commas and each piece at its first colon, so "silver:33,engine_ROCKET_common:1"
// adds silver with 33 and engine_ROCKET_common with 1. Credit runs once after the loop, even if
// each piece was skipped, so the tutorial still moves on.
void CrateOpeningDialogController::GenerateTutorialCratePrizes(const std::string& loot, TutorialStage stage) {
    const std::string key = LootConstant(stage) ? LootConstant(stage) : "";
    std::size_t begin = 0;
    // The last piece sets begin to size + 1, which ends the loop. The <= lets an empty loot or a
    // trailing comma yield one empty piece, which is warned about and skipped.
    while (begin <= loot.size()) {
        const std::size_t end = std::min(loot.find(',', begin), loot.size());
        const std::string piece = loot.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t colon = piece.find(':');
        int amount = 0;
        const char* first = colon == std::string::npos ? nullptr : piece.data() + colon + 1;
        const char* last = piece.data() + piece.size();
        const auto parsed = first ? std::from_chars(first, last, amount) : std::from_chars_result{last, std::errc::invalid_argument};
        // The number must fill the rest of the piece: "silver:33x" parses 33 but stops before the
        // end and is refused, as is an amount too large for an int.
        if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != last) {
            Console::Warning("[CrateOpeningDialogController] the loot \"" + key + "\" has a piece \"" + piece +
                             "\" that is no id:amount pair: it is skipped");
            continue;
        }
        if (amount < 0) {
            // A loot grants; a negative amount would take from the player instead.
            Console::Warning("[CrateOpeningDialogController] the loot \"" + key + "\" has a piece \"" + piece +
                             "\" below 0: it is skipped");
            continue;
        }
        prizes.emplace_back(piece.substr(0, colon), amount);
    }
    Credit(stage);
}

// Shared end of both prize paths; a tutorial stage is passed only for a tutorial crate, and
// nullopt leaves the tutorial untouched.
void CrateOpeningDialogController::Credit(std::optional<TutorialStage> tutorialStage) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    auto& profile = *user->UserProfileData;
    UserProfileExtensions::AddResources(*user, prizes, eventFrom == "luckyChips" ? "luckyChips" : "crate", "na");
    if (data) {
        auto& slots = profile.CrateSlots;
        // The slot is found by comparing records, so one that is already gone from the list is
        // simply not erased.
        if (auto it = std::find(slots.begin(), slots.end(), *data); it != slots.end()) slots.erase(it);
    }
    LogAppBasicEvent::Table arguments{{"Source", eventFrom},
                                      {"CrateArena", leagueCrateConfig.leagueIndex},
                                      {"Price", eventPrice}};
    LogAppBasicEvent crate(LogAppEventType::Crate, 0.0f, {{"crate_type", leagueCrateConfig.resourceId}}, arguments);
    EventManager::DispatchEvent(crate);
    // Added after the first event has been dispatched, so that CrateType belongs to the CrateOpen
    // event alone.
    arguments["CrateType"] = leagueCrateConfig.type;
    LogAppBasicEvent open(LogAppEventType::CrateOpen, 0.0f, {}, arguments);
    EventManager::DispatchEvent(open);
    if (tutorialStage) {
        if (*tutorialStage == TutorialStage::OPEN_CRATE) profile.TutorialCrate = true;
        // With no link set the stage stays where it is, though TutorialCrate has still been
        // marked.
        if (const auto& next = CrateOpeningLinks::Get().nextTutorialStage) profile.TutorialProgress = next(*tutorialStage);
    }
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "open", {"crate", leagueCrateConfig.type}, 1);
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "open", {"crate", "any"}, 1);
    // Dispatched after the profile changes above, so one save can hold prizes, freed slot,
    // tutorial step and quest progress together.
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("LEAGUE_CRATES_UPDATED");
    NetworkUtils::SaveToServerRequest();
}

// Pays a fresh roll and shows it in the rewards dialog instead of the reveal. It leaves prizes
// alone, logs no crate events and does not move the tutorial; a slot crate that is not open yet is
// refused.
void CrateOpeningDialogController::DebugOnClickOpen() {
    if (data && !data->IsOpen()) return;
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    auto& profile = *user->UserProfileData;
    std::vector<ResourceItem> rolled = CratesUtils::GenerateRandomPrizes(leagueCrateConfig);
    UserProfileExtensions::AddResources(*user, rolled, eventFrom == "luckyChips" ? "luckyChips" : "crate", "na");
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) rewards->Initialize(rolled);
    if (data) {
        auto& slots = profile.CrateSlots;
        if (auto it = std::find(slots.begin(), slots.end(), *data); it != slots.end()) slots.erase(it);
    }
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "open", {"crate", leagueCrateConfig.type}, 1);
    UserProfileExtensions::UpdateQuestDeltaProgress(profile, "open", {"crate", "any"}, 1);
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("LEAGUE_CRATES_UPDATED");
    NetworkUtils::SaveToServerRequest();
    OnClose();
}
