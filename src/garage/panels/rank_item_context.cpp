/** @file rank_item_context.cpp One rank's progress, claim state and claim. */
#include "garage/panels/rank_item_context.h"

#include <algorithm>
#include <set>

#include "core/console.h"
#include "core/event_manager.h"
#include "economy/crates_utils.h"
#include "garage/state/car_context_manager.h"
#include "profile/league_utils.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "services/dev_to_dev_manager.h"
#include "state/global_data.h"

// Turns one row of the rank table into the values a rank item shows, and pays out that rank's
// reward. The row is copied into Config before the table moves into rows_, an order set by the
// member declarations; a position outside the table throws, so rows_ is never empty afterwards.
// Update derives the shown values from the row, the experience and the profile record. OnClaimNext
// tests the same conditions again, writes the claim, grants the prize and then announces the
// change. Experience is fixed at construction, so new points need a new item.
RankItemContext::RankItemContext(std::vector<CarRacingRewardsConfig> rows, std::size_t position, const std::string& model,
                                 int experience, CarConfig car)
    : Config(rows.at(position)), carConfig(std::move(car)), carModel(model), rows_(std::move(rows)),
      experience_(std::max(experience, 0)) {
    Rating = experience_;
    Update();
}

const CarRacingRewardsConfig& RankItemContext::GetPrevConfig() const {
    // Indexes count from 1: rank 3 gives position 1, the second row, and rank 1 gives -1, which
    // falls back to the first. This holds only while rank k sits at position k - 1.
    const int position = Config.index - 2;
    if (position < 0 || position >= static_cast<int>(rows_.size())) return rows_.front();
    return rows_[static_cast<std::size_t>(position)];
}

DataModel::SeriesCarRewardData* RankItemContext::Record() const {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    for (auto& record : user->UserProfileData->SeriesCarRewards)
        if (record.CarModel && *record.CarModel == carModel) return &record;
    return nullptr;
}

std::string RankItemContext::Reward() const {
    const auto& prizes = carConfig.tourPrizes;
    if (prizes.empty()) return {};
    // Rank 3 has previous index 2 and takes entry 1. With four prizes, rank 7 gives min(6, 4) - 1
    // = 3, the last entry.
    const int at = std::min(GetPrevConfig().index, static_cast<int>(prizes.size())) - 1;
    return prizes[static_cast<std::size_t>(std::max(at, 0))];
}

void RankItemContext::Update() {
    RankText = std::to_string(Config.index);
    RankPoints = std::to_string(Config.racingPointsMin);
    const int low = GetPrevConfig().racingPointsMin, high = Config.racingPointsMin;
    float progress = 0;
    // Between thresholds 100 and 300, 150 points give 50 / 200 = 0.25. Equal thresholds count as
    // full instead of dividing by zero.
    if (experience_ > low)
        progress = high == low ? 1.0f : std::clamp(static_cast<float>(experience_ - low) / static_cast<float>(high - low), 0.0f, 1.0f);
    Progress = progress;
    const DataModel::SeriesCarRewardData* record = Record();
    const bool claimed = record && std::find(record->ClaimedRewards.begin(), record->ClaimedRewards.end(), Config.index) !=
                                       record->ClaimedRewards.end();
    IsClaimedNext = claimed;
    IsVisibleNext = true;
    // Without a prize there is nothing to claim.
    CanClaimNext = experience_ >= Config.racingPointsMin && !claimed && !carConfig.tourPrizes.empty() && record;
    PrizeText = Reward();
}

void RankItemContext::OnClaimNext() {
    DataModel::SeriesCarRewardData* record = Record();
    // A found record also proves that the profile and its data exist, so both are dereferenced
    // below without another check.
    if (!record || experience_ < Config.racingPointsMin) return;
    if (std::find(record->ClaimedRewards.begin(), record->ClaimedRewards.end(), Config.index) != record->ClaimedRewards.end()) return;
    const std::string reward = Reward();
    // Leaves before the tutorial state or the claim list is touched.
    if (reward.empty()) return;
    const auto& user = GlobalData::UserProfile;
    auto& p = *user->UserProfileData;
    auto done = [&p](TutorialStage stage) {
        return std::find(p.TutorialCompleteStages.begin(), p.TutorialCompleteStages.end(), stage) != p.TutorialCompleteStages.end();
    };
    if (!done(TutorialStage::PATH_TO_GLORY_PLAYER) && p.TutorialProgress < TutorialStage::COMPLETED) {
        // The stage is added once at most, so a repeated attempt does not fill the list with
        // duplicates.
        if (!done(TutorialStage::THIRD_RACE)) {
            p.TutorialCompleteStages.push_back(TutorialStage::THIRD_RACE);
            DevToDevManager::SetTutorialUserData();
        }
        // Raised only: a tutorial further on is not sent back.
        p.TutorialProgress = std::max(p.TutorialProgress, TutorialStage::PATH_TO_GLORY_CAR);
        EventManager::DispatchEvent("SAVE_GAME");
    }
    // The claim is written first, so the copy the crate dialog saves holds it with the prize; a
    // prize that granted nothing takes it back.
    record->ClaimedRewards.push_back(Config.index);
    if (CratesUtils::GenerateCratePrizeAndShowDialog(reward, LeagueUtils::GetCurrentLeague(), "pathToGloryCar", "free").empty()) {
        // Looked up afresh, because the pointer from before the grant does not survive a
        // reallocation of the profile's list.
        if (DataModel::SeriesCarRewardData* kept = Record())
            if (const auto it = std::find(kept->ClaimedRewards.begin(), kept->ClaimedRewards.end(), Config.index);
                it != kept->ClaimedRewards.end())
                kept->ClaimedRewards.erase(it);
        return;
    }
    IsVisibleNext = true;
    CanClaimNext = false;
    IsClaimedNext = true;
    // Saved before the listeners and the car manager are told, with the claim already in the
    // record.
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CAR_RANK_UPDATED");
    if (CarContextManager* manager = CarContextManager::InstanceIfAny())
        manager->UpdatePropertiesCar(carModel);
}
