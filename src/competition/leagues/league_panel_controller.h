/** @file league_panel_controller.h The league panel: the player's league points, league and way to the next league. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/event.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"

struct LeagueConfig;

class LeaguePanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<int> CurrentLeagueRatingPoints{this, "CurrentLeagueRatingPoints", 0};
    engine::ui::ObservableProperty<bool> CanClaimPrizeForPathToGlory{this, "CanClaimPrizeForPathToGlory", false};
    engine::ui::ObservableProperty<int> LeagueIndex{this, "LeagueIndex", 0};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<int> NextLeagueRatingPoints{this, "NextLeagueRatingPoints", 0};
    engine::ui::ObservableProperty<float> CurrentProgress{this, "CurrentProgress", 0.0f};
    engine::ui::ObservableProperty<std::string> Rating{this, "Rating"};
};

/// Follows the profile only while enabled; one count runs at a time, a new change restarting it
/// from the points on show.
class LeaguePanelController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Panels/LeaguePanel";

    /// Off where another component times the league points' refresh (the hub's prize flights).
    bool usingOnResourcesUpdated = true;
    float animationTime = 1;
    engine::Handle<engine::Animator> leagueNumberAnimator;
    std::shared_ptr<LeaguePanelContext> context;
    /// Below every league, the first one.
    const LeagueConfig* config = nullptr;
    const LeagueConfig* nextConfig = nullptr;
    std::optional<engine::RoutineId> RatingAni;

    void UpdateContext(bool _withAni);
    /// A negative `_rating` stands for the profile's points.
    void UpdateLeagueRatingPoints(int _rating, bool _withAni);
    void UpdateLeagueProgress();
    engine::Routine RatingAnimation(int _start, int _end);

    void OnClickSettings(int _tab);
    void OnClickLeagueInfo();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesUpdated(Events::Event& e);
    void OnLeagueRatingUpdated(Events::Event&);

    int countsStarted_ = 0;
    int countsEnded_ = 0;
};
