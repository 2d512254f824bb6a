/** @file wins_to_day_panel_controller.h The hub's daily-wins panel: the wins of the window and the free crown crate they earn. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/league_records.h"
#include "engine/asset.h"
#include "engine/component.h"
#include "engine/ui/view_model.h"

class WinsToDayPanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<float> Progress{this, "Progress", 0.0f};
    engine::ui::ObservableProperty<std::string> ProgressTitle{this, "ProgressTitle"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CrateIcon{this, "CrateIcon"};
    /// The crate's localised name, the terminal's stand-in for its picture.
    engine::ui::ObservableProperty<std::string> CrateName{this, "CrateName"};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<bool> IsShowMarker{this, "IsShowMarker", false};
    engine::ui::ObservableProperty<bool> IsEventFinish{this, "IsEventFinish", false};
    /// False while the league has no crown crate: the crate is hidden.
    engine::ui::ObservableProperty<bool> HasCrate{this, "HasCrate", false};
    engine::ui::ObservableProperty<std::string> EventTimer{this, "EventTimer"};
};

class WinsToDayPanelController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Panels/WinsToDayPanel";
    static constexpr int kDefaultMaxWins = 10;
    static constexpr int kDefaultInterval = 8;

    std::shared_ptr<WinsToDayPanelContext> context;
    int interval = kDefaultInterval;
    int maxWins = kDefaultMaxWins;
    int curWins = 0;
    std::optional<LeagueCratesConfig> config;

    /// "daily_crate_interval_h" (8 when absent) and "wins_to_day_for_crate" (10 when empty or
    /// absent), each read as text and as a whole number.
    static int ReadInterval();
    static int ReadMaxWins();

    /// Starts a new window, with no wins, once the current one has passed.
    void CheckToRefresh();
    void UpdateContext();
    void UpdateTimer();
    /// Claims the crown crate when it is ready, else shows what it holds.
    void OnClickCrate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsResting() const;
};
