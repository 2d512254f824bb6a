/** @file race_rewards_tournament_controller.h The dialog "RaceRewardsTournament": a tournament race's prizes and what the stage adds. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/look/effects/blur_vig.h"
#include "config/event_records.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "profile/race_progress_data.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class RaceRewardsTournamentContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> NextSilver{this, "NextSilver"};
    engine::ui::ObservableProperty<std::string> NextCards{this, "NextCards"};
};

/// Grants nothing; closes with false.
class RaceRewardsTournamentController : public DialogController {
public:
    static constexpr float kPrizeSeconds = 0.1f;
    static constexpr std::size_t kCentredPrizes = 6;

    /// The prize view template (carrying a `ResourceContainer`), copied under `scrollerContent`.
    std::string itemPref;
    engine::Handle<engine::GameObject> scrollerContent;
    const TournamentConfig* config = nullptr;
    std::shared_ptr<DataModel::TournamentData> data;
    std::shared_ptr<RaceRewardsTournamentContext> context;
    engine::Handle<BlurVig> blur;
    std::vector<DataModel::Constants::ResourceItem> prizes;

    void Initialize(const std::vector<DataModel::Constants::ResourceItem>& prizes);
    void OnClickToNext();

    /// The stage's texts: "+" and the gain over the stage before, or the totals at the last stage;
    /// none for a progress of 0 or beyond either table.
    static bool StageTexts(const TournamentConfig& config, int progress, std::string& silver, std::string& cards);

protected:
    void Awake() override;

private:
    engine::Routine ShowPrizes();
};
