/** @file map_arena_screen_controller.h The map hub: the home screen over the menu scene, and the quick race from it. */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "career/hub_car_carousel.h"
#include "career/map_arena_screen_context.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/graphic.h"
#include "garage/screens/selected_car_map.h"
#include "garage/state/car_context_global.h"
#include "profile/car_data.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"

class CrateOpeningSlotController;
class CratesStaticPanel;

class MapArenaScreenController : public ScreenController, public ISelectedCarMap {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/Map";
    static constexpr int kCrateSlots = 4;

    /// The carousel shared with the main menu; the names below are its state.
    HubCarCarousel carousel;
    std::string& defaultModel = carousel.defaultModel;
    int& carIndex = carousel.carIndex;
    std::vector<std::shared_ptr<CarContextGlobal>>& cars = carousel.cars;
    std::shared_ptr<DataModel::CarData>& player = carousel.player;
    bool EnableEventChangeCar = true;
    std::shared_ptr<MapArenaScreenContext> context;
    /// The crate slot views, one per slot anchor.
    std::vector<engine::Handle<CrateOpeningSlotController>> cratesList;
    std::vector<engine::Handle<engine::GameObject>> crateAnchors;
    /// The static cup crates, built once on waking.
    engine::Handle<CratesStaticPanel> cratesStatic;
    engine::Handle<engine::GameObject> crownCrateAnchor;
    std::string crownCrateTemplate;
    engine::Handle<engine::GameObject> splashImage;
    /// Set while the initialization routine runs.
    bool initializing = false;
    std::string needActivatedCarModel;
    RaceOrigin raceType = RaceOrigin::CrowdRaces;
    RaceOrigin settingsRaceType = RaceOrigin::CrowdRaces;
    ComplexityType settingsComplexity = ComplexityType::NORMAL;
    engine::Handle<DialogController> exitDialog;
    /// The selected car's upgrade-card slots: background and level label of each.
    std::vector<engine::Handle<engine::ui::Image>> slotsBg;
    std::vector<engine::Handle<engine::ui::Text>> slotsLv;

    void Initialize(const std::any& data) override;
    bool Initialized() const { return isInited; }

    // --- click handlers ---------------------------------------------------------------------
    void OnFreeRide();
    void OnClickTourChapters();
    void OnShowPvpRivals();
    void OnCrate4Keys();
    void OnClickMonoseries();
    void OnPathToGlory();
    void OnClickToClaim();
    void OnDebugTrackClick();
    void OnClickStartRace();
    void OnClickStartRaceWithConfirm();
    void OnClickSelectRaceType();
    void OnClickSelectRaceWithInfo();
    void OnClickStartChallenge();
    void OnClickStartTournament();
    void OnClickRacingMap();
    void OnClickChampionship();
    void OnClickLeaderBoardFromServer();
    void OnClickMainMenu();
    void OnClickStarsUpgrade();
    void OnClickCarUpgrade();
    void OnClickGoToCarUpgradeWithCarlist();
    void OnClickIntermediateGarage();
    void OnClickToShowcase();
    void OnClickCarlist();
    void OnClickCarListExtended();
    void OnClickInventory();
    /// The autorace of the last race's series for the active car; without a ticket, the ticket alert.
    void OnClickAutorace();
    void SetDefaultCar(const std::string& model) { defaultModel = model; }
    void CreateCrateSlots();
    void CreateCratesStatic();

    // --- quick races ------------------------------------------------------------------------
    void OnClickStartSettingsRace();
    void OnClickStartSelectedRace();

    // --- carousel ---------------------------------------------------------------------------
    void OnPrevCar();
    void OnNextCar();
    void OnShowSelectedCar(const std::string& model, bool hideSplash) override;
    void CheckAndSortCars();
    void CreateCarList();
    void DisplayPlayerCar();

    // --- debug ------------------------------------------------------------------------------
    void OnClickDebugResources();
    void OnClickDebugWin();
    void OnClickDebugLose();
    void OnClickTestButtonNewMinigame();
    void OnClickCarStyling();

    // --- markers ----------------------------------------------------------------------------
    void UpdateCarListAndInventoryMarkers();
    void UpdateCarRelatedMarkers();
    void UpdateUpgradeInfo();
    void UpdateMonoseriesMarkers();
    void UpdateSeasonButtonMarker();
    void UpdateRaceSponsoredPrizedMarker();
    void UpdateChallengeMarkers();
    void UpdateTournamentMarkers();
    void UpdateFreeCrateTimer();
    void UpdateAdsButton();

    // --- checks -----------------------------------------------------------------------------
    void CheckNewChampionship();
    void CheckNewSeason();
    void CheckNewArena();

    // --- bus handlers -----------------------------------------------------------------------
    void OnResourcesUpdated(Events::Event& e);
    void OnDebugModeChanged(Events::Event& e);
    void OnActiveModelChanged(Events::Event& e);
    void OnCarRankUpdated(Events::Event& e);
    void OnCarTechUpdated(Events::Event& e);
    void OnSeasonAndChampionshipUpdated(Events::Event& e);
    void OnRaceSponsoredMissionsUpdate(Events::Event& e);
    void OnAdsMarkerUpdate(Events::Event& e);
    void OnLeagueCratesUpdated(Events::Event& e);
    void OnTutorialSelectRace(Events::Event& e);
    void OnTutorialStartSettingsRace(Events::Event& e);
    void OnExperienceUpdated(Events::Event& e);
    void OnRateUsHandler(Events::Event& e);
    void OnEnableEventModelChanged(Events::Event& e);
    void OnDisableEventModelChanged(Events::Event& e);
    /// A tap on the 3D view (not over the UI, nor begun there) opens the showcase while the
    /// menu camera is neither in a sequence nor busy.
    void OnFingerTap(const engine::ui::FingerTap& tap);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine InitializeRoutine();
    engine::Routine DisplayPlayerCarWithPreloader();
    engine::Routine AutoraceBehindSplash();
    engine::Routine WithDefaultSplash(ScreenType type, std::any data, bool keepHistory);
    engine::Routine PushRewardRoutine();
    engine::Routine MarketTimerRoutine();
    void UpdateMarkersAfterRedraw();
    void StartInitialization();
    void DebugRaceResult(bool won);
    void SelectEntry(std::size_t index);
    void UpdateCarTexts();
    void UpdateResourceTexts();
    void UpdateUnclaimedCarInfo();
    void UpdateVisibleButtons();
    void OpenTutorialDialog();
    bool AnyDialogOpen() const;
    void OpenDialog(const std::string& name);
    /// Opens a car list at the hub's selected car.
    void OpenCarList(const std::string& name);

    engine::ui::FingerTapGesture::Token fingerTap_ = 0;
    engine::RoutineId marketTimer_;
};
