/** @file debug_track_screen_controller.h The debug race screen: any track, car, kind, start and rivals. */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "debug/debug_race_data.h"
#include "debug/debug_track_screen_context.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/dropdown.h"
#include "ui/screen_controller.h"

struct RaceData;
namespace DataModel {
struct CarData;
}

class DebugTrackScreenController : public ScreenController {
public:
    using Tabs = DebugTrackScreenContext::Tabs;
    /// The path the hub opens.
    static constexpr const char* kHubPath = "Ui/Screens/DebugTrackScreen/DebugTrack";

    engine::Handle<engine::ui::Dropdown> tracksDropdown;
    engine::Handle<engine::ui::Dropdown> carsDropdown;
    engine::Handle<engine::ui::Dropdown> raceTypeDropdown;
    engine::Handle<engine::ui::Dropdown> startTypeDropdown;
    engine::Handle<engine::ui::Dropdown> timesOfDayDropdown;
    std::shared_ptr<DebugTrackScreenContext> context;
    DebugRaceData data;
    /// Set by the template: builds the rows of the members and the parameters under their pages.
    std::function<void(DebugTrackScreenController&)> rebuildMemberRows;
    std::function<void(DebugTrackScreenController&)> rebuildParameterRows;

    static std::filesystem::path DataFile();

    void Initialize(const std::any& data) override;
    void OnTabToggleChanged(const std::string& tab);
    void OnTrackSelected(int);
    void OnCarSelected(int);
    void OnRaceTypeSelected(int);
    void OnStartTypeSelected(int);
    void OnTimesOfDaySelected(int);
    void OnUsePlayerCarParamsToggleChanged();
    void OnStartRace();
    void StartRace() { OnStartRace(); }
    void OnBack();

    /// Steps 1 to 10 of the start: the race the rows describe, or none when none can be made.
    std::shared_ptr<RaceData> BuildRace();
    /// The choices as the rows and dropdowns hold them.
    DebugRaceData CurrentChoices() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void FillDropdowns();
    void FillMembers();
    void FillCars();
    void FillPlayerParameters();
    std::shared_ptr<DataModel::CarData> PlayerCar(bool useOwned) const;
    engine::Routine StartRaceRoutine();
    bool starting_ = false;
};
