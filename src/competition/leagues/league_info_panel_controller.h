/** @file league_info_panel_controller.h One league's page of the leagues dialog, and its slides in and out. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"

class CarContextSmall;
struct LeagueConfig;
namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

class LeagueInfoPanelContext : public engine::ui::ViewModel {
public:
    /// The cars this league unlocks, in `Cars` order; each tile's template binds one.
    std::vector<std::shared_ptr<CarContextSmall>> Cars;
    /// Never filled.
    std::vector<std::string> PathOfGloryItems;
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<std::string> RatingMin{this, "RatingMin"};
    engine::ui::ObservableProperty<int> LeaguePrizeCup{this, "LeaguePrizeCup", 0};
    engine::ui::ObservableProperty<int> PlayerExp{this, "PlayerExp", 0};
    engine::ui::ObservableProperty<int> Silver{this, "Silver", 0};
    engine::ui::ObservableProperty<std::string> Cards{this, "Cards"};
    engine::ui::ObservableProperty<std::string> Coins{this, "Coins"};
};

/// A car tile of the page: the terminal shows no pictures, so it names its car.
class LeagueCarTile : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/LeagueCarTile";
    engine::Handle<engine::ui::Text> title;
};

/// Lives until its slide out destroys it (or its dialog goes).
class LeagueInfoPanelController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/LeagueInfoPanel";

    std::shared_ptr<LeagueInfoPanelContext> context;
    float timeTotal = 0.5f;
    engine::Handle<engine::ui::CanvasGroup> group;
    engine::Handle<engine::ui::RectTransform> rect;
    /// Where the car tiles go; the page itself when unset.
    engine::Handle<engine::GameObject> carsParent;
    const LeagueConfig* config = nullptr;
    /// Kept, not shown.
    const LeagueConfig* nextConfig = nullptr;

    /// The first row of that index; a missing one leaves the page empty, logged.
    void Initialize(int _leagueIndex, bool _withAnimation, bool _isNext);
    void UpdateContext();
    engine::Routine Show();
    void StartHide(bool _isNext);
    engine::Routine Hide(bool _isNextChapter);
    bool IsHiding() const { return hiding_; }

    static void RegisterTemplates();

protected:
    void Awake() override;

private:
    float Offset() const;
    bool hiding_ = false;
};
