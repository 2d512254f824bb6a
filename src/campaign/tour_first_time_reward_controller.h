/** @file tour_first_time_reward_controller.h The dialog "RaceFirstTimeRewards": a mission's one-time prizes, paid on opening, crates after Next. */
#pragma once

#include <string>
#include <vector>

#include "config/resource_records.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/resource_item.h"
#include "race/screens/results/first_time_rewards_dialog.h"
#include "ui/dialog_controller.h"

class TourFirstTimeRewardController : public DialogController, public IFirstTimeRewardsDialog {
public:
    static constexpr const char* kEntryTemplate = "Ui/Elements/TourFirstTimeRewardItem";
    static constexpr float kEntrySeconds = 0.1f;

    std::string entryTemplate = kEntryTemplate;
    /// The strip's content, which holds the entries.
    engine::Handle<engine::GameObject> content;
    std::vector<DataModel::Constants::ResourceItem> prizes;
    /// The crate prizes still to open.
    std::vector<ResourceConfig> crates;

    /// Pays the prizes that are no crates (source "race", "na") out of the profile's reserved one-time
    /// prizes, queues the crates, saves and shows them all. A prize the record no longer holds has
    /// been paid already and is only shown.
    void Initialize(const std::vector<DataModel::Constants::ResourceItem>& list) override;
    /// Opens the queued crates, then leaves (or hands over to a car claim).
    void OnClickNext();

private:
    engine::Routine ShowPrizes();
    engine::Routine GoOn();
    bool goingOn_ = false;
    /// The prize entry of each queued crate, as the record holds it.
    std::vector<DataModel::Constants::ResourceItem> cratePrizes_;
};
