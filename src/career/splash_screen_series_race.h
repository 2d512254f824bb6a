/** @file splash_screen_series_race.h The loading panels of the series races and their participant rows. */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view_model.h"
#include "race/race_data.h"
#include "race/race_member.h"
#include "ui/splash_screen_data_controllers.h"

/// One participant of a series panel. Sprites are held as their resource paths.
class SplashScreenSeriesRaceItemContext : public engine::ui::ViewModel {
public:
    static constexpr engine::ui::Color kPlayerColor{255 / 255.0f, 187 / 255.0f, 47 / 255.0f, 1};
    static constexpr engine::ui::Color kRivalColor{1, 1, 1, 1};

    SplashScreenSeriesRaceItemContext(std::shared_ptr<RaceMember> member, const RaceData& race);

    engine::ui::ObservableProperty<bool> IsShowCOG{this, "IsShowCOG", true};
    engine::ui::ObservableProperty<bool> IsShowCups{this, "IsShowCups"};
    engine::ui::ObservableProperty<std::string> Flag{this, "Flag"};
    engine::ui::ObservableProperty<bool> IsShowFlag{this, "IsShowFlag"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug"};
    engine::ui::ObservableProperty<int> Level{this, "Level"};
    engine::ui::ObservableProperty<int> Tech{this, "Tech"};
    engine::ui::ObservableProperty<float> CogProgress{this, "CogProgress"};
    engine::ui::ObservableProperty<std::string> CogColorImage{this, "CogColorImage"};
    engine::ui::ObservableProperty<std::string> CarClass{this, "CarClass"};
    engine::ui::ObservableProperty<std::string> CogIcon{this, "CogIcon"};
    engine::ui::ObservableProperty<engine::ui::Color> StageColor1{this, "StageColor1"};
    engine::ui::ObservableProperty<engine::ui::Color> StageColor2{this, "StageColor2"};
    engine::ui::ObservableProperty<engine::ui::Color> TextColor{this, "TextColor", kRivalColor};
    engine::ui::ObservableProperty<int> LeagueRatingInt{this, "LeagueRatingInt"};
    engine::ui::ObservableProperty<std::string> LeagueRating{this, "LeagueRating"};
    engine::ui::ObservableProperty<bool> IsShowRatingValue{this, "IsShowRatingValue"};

    bool IsPlayer() const { return isPlayer_; }
    void SetIsPlayer(bool value);
    void SetRating(int rating);
    const std::shared_ptr<RaceMember>& Member() const { return member_; }

private:
    std::shared_ptr<RaceMember> member_;
    bool isPlayer_ = false;
    engine::ui::ObservableProperty<bool> IsPlayerProperty{this, "IsPlayer"};
};

/// Progress of a cog inside its tech level; 1 in the last level, which has no next to reach.
float CogProgressOf(int cog);

/// The widgets every series panel template carries.
class SplashScreenCrowdRaceContainer : public engine::Component {
public:
    engine::Handle<engine::ui::Text> section, leagueText, titleText, goalText, goalDescText, tipText;
    std::string memberItemTemplate;
    engine::Handle<engine::GameObject> memberItemsParent;
    /// The prerendered picture shown behind the panel.
    std::shared_ptr<engine::Texture2D> backgroundImage;

    static std::string GetSectionString(RaceOrigin origin);
    /// Rebuilds the member rows from the race's members, highest rating first, and returns them.
    std::vector<std::shared_ptr<SplashScreenSeriesRaceItemContext>> ShowMembers(const RaceData& race);

protected:
    void OnDestroy() override { backgroundImage.reset(); }
};

/// Shared by the six panels; each says which title and which widgets it writes.
class SplashScreenSeriesRaceController : public SplashScreenDataController {
public:
    void Initialize(const std::any& data) override;
    engine::Handle<SplashScreenCrowdRaceContainer> container;
    /// The rows as last built, in the order shown.
    std::vector<std::shared_ptr<SplashScreenSeriesRaceItemContext>> rows;

protected:
    enum class Layout { Series, Crowd, Drag };
    virtual Layout PanelLayout() const { return Layout::Series; }
};

class SplashScreenDragRacersController : public SplashScreenSeriesRaceController {
protected:
    std::string Title() const override { return "drag_racers"; }
    Layout PanelLayout() const override { return Layout::Drag; }
};
class SplashScreenDriftTrainsController : public SplashScreenSeriesRaceController {
protected:
    std::string Title() const override { return "drift_trains"; }
};
class SplashScreenCrowdRaceController : public SplashScreenSeriesRaceController {
protected:
    std::string Title() const override { return "crowd_racers"; }
    Layout PanelLayout() const override { return Layout::Crowd; }
};
class SplashScreenTimetrialsController : public SplashScreenSeriesRaceController {
protected:
    std::string Title() const override { return "timetrials"; }
};
class SplashScreenGhostRaceController : public SplashScreenSeriesRaceController {
protected:
    std::string Title() const override { return "ghost_run"; }
};
class SplashScreenDragNRaceController : public SplashScreenSeriesRaceController {
protected:
    std::string Title() const override { return "drag_and_race"; }
};

namespace SplashScreenSeriesRace {
/// The six panel templates at "Ui/SplashScreenRace*", and their row template.
void RegisterTemplates();
/// A panel's background, fade and widgets; `withLeague` adds the league line.
SplashScreenCrowdRaceContainer& AddPanelWidgets(engine::GameObject& root, bool withLeague);
}
