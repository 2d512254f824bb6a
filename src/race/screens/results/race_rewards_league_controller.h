/** @file race_rewards_league_controller.h The dialog "RaceRewardsLeague": a race's prizes and the video that doubles its cups. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/look/effects/blur_vig.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view_model.h"
#include "profile/resource_item.h"
#include "race/race_data.h"
#include "ui/dialog_controller.h"

class ResourcePrizeContainer;

class RaceRewardsLeagueContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsWin{this, "IsWin"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<bool> IsLeagueCrate{this, "IsLeagueCrate"};
    engine::ui::ObservableProperty<bool> IsTour{this, "IsTour"};
    engine::ui::ObservableProperty<bool> CanTakeLeagueCrate{this, "CanTakeLeagueCrate"};
    engine::ui::ObservableProperty<std::string> LeagueCrateTitle{this, "LeagueCrateTitle"};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CrateImage{this, "CrateImage"};
};

/// Grants nothing but the doubled cups: the caller credited or reserved the prizes. Closes with
/// false; retry sets `RetryCurrentRace` first.
class RaceRewardsLeagueController : public DialogController {
public:
    static constexpr float kPrizeSeconds = 0.1f;
    static constexpr const char* kCups = "league_rating_points";

    /// The prize view template, copied for each prize under `scrollerContent`.
    std::string itemPref;
    engine::Handle<engine::GameObject> scrollerContent;
    bool resultIsWin = false;
    std::shared_ptr<RaceRewardsLeagueContext> context;
    engine::Handle<BlurVig> blur;
    std::shared_ptr<std::vector<DataModel::Constants::ResourceItem>> prizes;
    RaceOrigin raceOrigin = RaceOrigin::auto_;
    engine::Handle<ResourcePrizeContainer> currentPrize;

    /// After a lost tour race: the title of a win whatever the result.
    void Initialize(const RaceData& race, std::shared_ptr<std::vector<DataModel::Constants::ResourceItem>> prizes, bool result);
    void Initialize(std::shared_ptr<std::vector<DataModel::Constants::ResourceItem>> prizes, bool result);

    void OnClickToNext();
    void OnClickRetry();
    void OnClickToGarage();
    void OnShowAdsHandler(ResourcePrizeContainer& view);
    /// The prize views made so far.
    const std::vector<engine::Handle<ResourcePrizeContainer>>& Views() const { return views_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowPrizesRoutine();
    engine::Routine ToGarageRoutine();
    void FillCrate();
    void OnAdsCallbackHandler(Events::Event& e);
    void StopListening();
    bool listening_ = false;
    std::vector<engine::Handle<ResourcePrizeContainer>> views_;
};
