/** @file rank_item_context.h The view models of the ranks dialog and of one rank item. */
#pragma once

#include <memory>
#include <string>

#include "config/car_records.h"
#include "engine/asset.h"
#include "engine/ui/view_model.h"
#include "profile/race_progress_data.h"

class RanksInfoDialogContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> CarImage{this, "CarImage"};
};

/// One rank the car can reach. The reward record stays the profile's: it is found by the car's
/// model at each use, so a profile list that grows meanwhile is no harm.
class RankItemContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<bool> IsVisibleNext{this, "IsVisibleNext"};
    Property<bool> IsClaimedNext{this, "IsClaimedNext"};
    Property<bool> CanClaimNext{this, "CanClaimNext"};
    Property<std::string> RankText{this, "RankText"};
    Property<std::string> RankPoints{this, "RankPoints"};
    Property<float> Progress{this, "Progress"};
    Property<int> Rating{this, "Rating"};
    /// For the terminal: the rank's reward as text.
    Property<std::string> PrizeText{this, "PrizeText"};

    CarRacingRewardsConfig Config;
    CarConfig carConfig;
    std::string carModel;

    /// `rows` is the rank table in threshold order; `position` the row's place in it.
    RankItemContext(std::vector<CarRacingRewardsConfig> rows, std::size_t position, const std::string& model, int experience,
                    CarConfig car);

    void Update();
    /// Claims the reward once the car has reached the rank; a second claim does nothing.
    void OnClaimNext();
    /// The row before this rank: list position k - 2, or the first row below rank 2.
    const CarRacingRewardsConfig& GetPrevConfig() const;
    /// The tour prize of the rank: entry k - 2, or the last one past the list; empty without any.
    std::string Reward() const;
    /// The profile's reward record of the car, or null.
    DataModel::SeriesCarRewardData* Record() const;

private:
    std::vector<CarRacingRewardsConfig> rows_;
    int experience_ = 0;
};
