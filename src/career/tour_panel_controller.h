/** @file tour_panel_controller.h The hub's tour panel: the active car's rating against its next tier, the next prizes and the wins still needed. */
#pragma once

#include <optional>
#include <string>

#include "config/resource_records.h"
#include "core/event.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

// Holds the panel's state as observable properties, each built with this view model as owner and
// with its own member name as a string. The string repeats the identifier by hand, so a member
// renamed without its string leaves the two apart and still compiles. The prize properties come in
// two sets, a plain one and one ending in Vip, as the vip flag of ApplyPrize has two values.
class TourPanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> NeedWinsInfo{this, "NeedWinsInfo"};
    engine::ui::ObservableProperty<std::string> TourTimer{this, "TourTimer"};
    engine::ui::ObservableProperty<std::string> PrizeBackground{this, "PrizeBackground"};
    engine::ui::ObservableProperty<std::string> PrizeImage{this, "PrizeImage"};
    engine::ui::ObservableProperty<std::string> PrizeAmount{this, "PrizeAmount"};
    engine::ui::ObservableProperty<std::string> PrizeBackgroundVip{this, "PrizeBackgroundVip"};
    engine::ui::ObservableProperty<std::string> PrizeImageVip{this, "PrizeImageVip"};
    engine::ui::ObservableProperty<std::string> PrizeAmountVip{this, "PrizeAmountVip"};
    engine::ui::ObservableProperty<bool> IsShowPrize{this, "IsShowPrize"};
    engine::ui::ObservableProperty<bool> IsShowAdditionalRating{this, "IsShowAdditionalRating"};
    engine::ui::ObservableProperty<std::string> Rating{this, "Rating"};
    engine::ui::ObservableProperty<float> CurrentProgress{this, "CurrentProgress"};
    engine::ui::ObservableProperty<float> AddedProgress{this, "AddedProgress"};
    engine::ui::ObservableProperty<int> CurrentRating{this, "CurrentRating"};
    engine::ui::ObservableProperty<int> NextRating{this, "NextRating"};
    engine::ui::ObservableProperty<std::string> AdditionalRating{this, "AdditionalRating"};
    engine::ui::ObservableProperty<int> TourCurrent{this, "TourCurrent"};
    engine::ui::ObservableProperty<std::string> TourCountProgress{this, "TourCountProgress"};
    engine::ui::ObservableProperty<bool> ShowMarker{this, "ShowMarker"};
};

/// Follows the active car while enabled; its countdown ticks once a second.
class TourPanelController : public engine::Component {
public:
    bool isRewardsScreen = false;
    engine::Handle<engine::Animator> tourCurrentAnimator;
    float speedProgressAnimation = 2;
    engine::Handle<engine::ui::Text> timerText;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::ui::CanvasGroup> progressAddedRating;
    float timeTotal = 0.3f;

    // Starts null, so it must be assigned before anything is written through it. Ownership is
    // shared: another holder keeps the view model alive after this controller is gone.
    std::shared_ptr<TourPanelContext> context;
    float currentProgress = 0;
    float addedProgress = 0;
    float animationAddedProgress = 0;
    // Both records are stored by value and stay valid if the configuration tables they were copied
    // from are replaced. They are empty until assigned, so test them before reading.
    std::optional<ResourceConfig> prizeConf;
    std::optional<ResourceConfig> prizeVipConf;
    int seriesWins = 0;
    int oldRatingPoints = 0;
    int addRatingPoints = 0;

    // The parameter seriesWins hides the field of the same name, so the definition has to write
    // this->seriesWins to store it.
    void UpdateContext(int seriesWins, bool animateProgress);
    void UpdateMarker();
    void UpdateTimer();
    // This setter and the next just store a number. Neither touches the context, so the call alone
    // changes nothing on screen.
    void SetOldRatingPoints(int points) { oldRatingPoints = points; }
    void SetAddedRatingPoints(int points) { addRatingPoints = points; }
    // Both routines take the handle by value, since a routine can outlive the call that started it
    // and a reference parameter could then dangle.
    engine::Routine HideCanvasGroup(engine::Handle<engine::ui::CanvasGroup> group);
    engine::Routine AppearCanvasGroup(engine::Handle<engine::ui::CanvasGroup> group);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TourAnimation(bool animate);
    engine::Routine AddedAnimation();
    engine::Routine Countdown();
    void ApplyPrize(const std::string& prize, bool vip);
    void OnActiveCarChanged(Events::Event& e);

    engine::RoutineId countdown_;
    bool counting_ = false;
};
