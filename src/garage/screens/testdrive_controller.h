/** @file testdrive_controller.h The test drive: the row's car in the menu scene, the prize rows ahead, and a race for a ticket. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"
#include "profile/resource_item.h"
#include "ui/screen_controller.h"

struct RaceData;
class TestdriveController;

/// One prize row: its picture, the wins it needs and whether it is the current one.
class TestdrivePrizeItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Image{this, "Image"};
    engine::ui::ObservableProperty<int> WinNeeded{this, "WinNeeded", 0};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
};

class TestdriveContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<TestdrivePrizeItemContext>> Prizes;
    engine::ui::ObservableProperty<int> Progress{this, "Progress", 0};
    engine::ui::ObservableProperty<std::string> Timer{this, "Timer"};
    engine::ui::ObservableProperty<bool> IsRegenerating{this, "IsRegenerating", false};
    engine::ui::Command Start{this, "Start"};
    engine::ui::Command ToMap{this, "ToMap"};
    /// `Prizes` was rebuilt.
    engine::ui::UiEvent<> PrizesChanged;
};

/// The screen `Testdrive`. Its show routine runs at set-up and at every later enabling; without
/// a ticket it counts down the recharge once a second, and the test-drive car's lights and idle
/// smoke come on when the recharge ends. A row whose car the configuration lacks builds no race:
/// Start is then refused.
class TestdriveController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/Testdrive";
    static constexpr const char* kRechargeKey = "recharge_in";
    static constexpr const char* kRechargeFallback = "Через: {0}";
    /// How many rows ahead always show; farther ones only with an important prize.
    static constexpr int kRowsAhead = 10;

    std::shared_ptr<TestdriveContext> context;
    DataModel::Constants::ResourceItem price;
    const ResourceRechargeConfig* rechargeConfig = nullptr;
    std::shared_ptr<RaceData> raceData;
    /// −1 at creation, 0 while the recharge runs, 1 once it has ended.
    int testDriveState = -1;

    void Initialize(const std::any& data) override;
    /// The ticket alert's line: when the next ticket comes, by the profile's recharge.
    static std::string NextTicketLine();
    void OnStart();
    void OnToMap();
    void UpdateTimer();
    /// The rows shown for a progress: every row of the next ten and the farther ones with an
    /// important prize, in table order.
    static std::vector<int> RowsShown(const std::vector<TestDriveConfig>& rows, int progress);
    /// The hub's opener: the default overlay, then this screen above the hub.
    static engine::Routine Open();
    /// The race side's builder of a test drive's race, set by the race at start.
    static inline std::function<std::shared_ptr<RaceData>(const TestDriveConfig& row)> GenerateRace;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine RaceRoutine();
    engine::Routine MapRoutine();
    engine::Routine TimerRoutine();
    void RebuildPrizes();
    void SwitchLights(int state);

    engine::RoutineId timer_{};
    bool starting_ = false;
};
