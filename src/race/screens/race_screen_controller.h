/** @file race_screen_controller.h The race screen: track scene, race set-up, HUD, messages, pause and finish. */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/resource_item.h"
#include "race/race_data.h"
#include "ui/screen_controller.h"

class PlayerCarControl;
class RaceEventMessageController;
class RaceScreenContext;

/// Opened with a `std::shared_ptr<RaceData>`. Loads the track scene, has the race controller
/// build the race, places the rival markers and the HUD panel of the race kind, starts the
/// start sequence, turns prize pick-ups and race messages into HUD messages, offers pause and
/// abort, and hands over to the post-race sequence once the finish has decided the result.
class RaceScreenController : public ScreenController {
public:
    static constexpr const char* kMarkerTemplate = "Ui/Panels/RaceMemberMarker";
    static constexpr const char* kRaceUiShow = "RACE_UI_SHOW";
    static constexpr const char* kSlalomObtained = "SlalomObtainedEvent";

    engine::Handle<engine::GameObject> blackStripes;
    engine::Handle<engine::GameObject> finishGrayBackground;
    engine::Handle<engine::GameObject> memberMarkerParent;
    std::string markerTemplate = kMarkerTemplate;
    engine::Handle<RaceEventMessageController> eventLog;
    std::shared_ptr<RaceScreenContext> context;
    engine::Handle<PlayerCarControl> player;
    bool isAbortRace = false;
    std::vector<DataModel::Constants::ResourceItem> additionalPrizesCollected;

    void Initialize(const std::any& data) override;
    /// Pauses the race behind the "Pause" dialog; leaving there aborts it.
    void OnPauseClick();
    void OnChangeTransmissionPlusClick();
    void OnChangeTransmissionMinusClick();
    void AbortRace();
    /// Starts the post-race sequence, once.
    void Finish();
    /// The post-race sequence: judges the race, credits or reserves its prizes, moves progress,
    /// saves, shows the result and reward dialogs and opens the next screen. It runs on the
    /// screen, so a dialog that replaces the screen (the garage) ends it.
    engine::Routine FinishedNext();

    engine::GameObject* BlackStripes() const { return blackStripes.Get(); }
    const std::shared_ptr<RaceData>& Race() const { return race_; }
    bool IsInitialised() const { return initialised_; }
    /// The HUD panel the race gets: "RaceRegular", "RaceDrag", "RaceDrift", "RaceTimeTrial", or
    /// none.
    static std::string HudPanelFor(const RaceData& race);
    /// Whether the map stays on the stack under the race.
    static bool KeepsMap(RaceOrigin origin);
    /// The focus-loss rule: pauses the running race unless it is over, its result shows or it
    /// is paused already.
    static void PauseOnFocusLoss();

    /// Called by the screen's set-up with the bad race data's description; the race screen is
    /// left for the map.
    void Fail(const std::string& what);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine SetUp();
    engine::Routine PauseRoutine();
    void ShowMessage(int type, std::vector<std::string> parameters);
    void OnRaceUiShow(Events::Event& e);
    void OnRacePhaseChanged(Events::Event& e);
    void OnRaceMessage(Events::Event& e);
    void OnSlalomObtained(Events::Event& e);
    void OnPrizeObtained(Events::Event& e);
    void SendStartAnalytics();

    std::shared_ptr<RaceData> race_;
    bool initialised_ = false;
    bool listening_ = false;
    bool failed_ = false;
};
