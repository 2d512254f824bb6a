/** @file race_loose_controller.cpp Showing a lost race's standings and the ways on. */
#include "race/screens/results/race_loose_controller.h"

#include <any>

#include "audio/audio_controller.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "garage/rules/car_data_extensions_skills.h"
#include "profile/car_data_extensions_params.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/race_controller.h"
#include "race/screens/results/race_result_rows.h"
#include "race/screens/results/retry_alert_controller.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Runs the dialog shown after a lost race. Awake and one of the two Initialize methods fill the
// view model and start the dialog with Play(true), AppearedHandler reveals the rows, and the
// button handlers pick the way on. The choice leaves through flags on the user profile, through
// the bool given to Close, or through a screen opened directly behind the splash. Both Initialize
// methods write through the context unchecked, so it must exist before they are called.
bool IsSeriesOrigin(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::TimeTrials: case RaceOrigin::CrowdRaces: case RaceOrigin::GhostRaces:
        case RaceOrigin::DragRacers: case RaceOrigin::DriftTrains: case RaceOrigin::DragNRace:
            return true;
        default:
            return false;
    }
}

// The race's sounds end with it, as after the post-race sequence.
engine::Routine ToScreenBehindSplash(ScreenType type, std::any data) {
    // The splash is awaited before the sound stops and the screen changes, so the switch happens
    // behind it. Both parameters are taken by value because the routine's frame has to keep them
    // across this wait.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (AudioController::IsInstantiated()) {
        AudioController::Instance()->StopAll();
        AudioController::Instance()->AudioListenerSetActive(true);
    }
    if (UiController* ui = UiController::Instance()) ui->ShowScreen(type, data, false);
}

}  // namespace

void RaceLooseController::Awake() {
    // The base goes first because the lines below write to the context without checking it.
    RaceResultDialog::Awake();
    if (RaceController* race = RaceController::Instance()) {
        if (PlayerCar* car = race->GetPlayerCar(); car && car->playerControl())
            context->IsFalseStart = car->playerControl()->isFalseStart;
        context->IsTutorial = race->GetRaceData() && race->GetRaceData()->IsTutorialEnabled;
    }
}

bool RaceLooseController::CanUpgradeActiveCar() {
    const auto& user = GlobalData::UserProfile;
    if (!user) return false;
    const auto car = UserProfileExtensions::GetActiveCar(*user);
    if (!car) return false;
    if (CarDataExtensions::CanIncreaseSkill(*car)) return true;
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*car);
    // The current star count indexes the price of the next star: a car with 2 stars looks up entry
    // 2, the price of its third. These checks keep the index inside the list, negative counts
    // included, and the null test must stay first since the rest read the stock configuration.
    if (!stock || stock->blueprintId.empty() || car->Stars >= stock->starsMax || car->Stars < 0 ||
        car->Stars >= static_cast<int>(stock->blueprintsPerStar.size()))
        return false;
    // Holding exactly the price is enough: 30 blueprints against a price of 30 gives true.
    return UserProfileExtensions::GetResource(*user, stock->blueprintId) >= stock->blueprintsPerStar[static_cast<std::size_t>(car->Stars)];
}

void RaceLooseController::Initialize(const RaceData& race, const std::vector<Car*>& cars, int winsAtStake,
                                     const std::vector<DataModel::Constants::ResourceItem>* given) {
    // The dialog keeps its own copy, so the caller's race data need not outlive this call.
    raceData = std::make_shared<RaceData>(race);
    wins = winsAtStake;
    // A null list leaves the prizes as they were.
    if (given) prizes = *given;
    RaceResultRows::SetLayoutFlags(*context, race);
    const RaceOrigin origin = race.Origin;
    context->IsSeries = IsSeriesOrigin(origin);
    context->IsCareer = origin == RaceOrigin::Career;
    context->IsTour = origin == RaceOrigin::Tour;
    context->IsPVP = origin == RaceOrigin::PVP;
    // The remainder of the other four, so after this line exactly one of the five origin flags is
    // true. Tour, PVP and Other start out true in the view model, which is why each flag is
    // assigned and not only the matching one.
    context->IsOther = !context->IsSeries && !context->IsCareer && !context->IsTour && !context->IsPVP;
    context->IsCanUpgradeCar = CanUpgradeActiveCar();
    BuildRows(race, cars, false);
    Play(true);
}

// Writes neither the origin flags nor the layout flags, and leaves wins and prizes alone.
void RaceLooseController::InitializeAuto(const RaceData& race) {
    raceData = std::make_shared<RaceData>(race);
    context->Details = "";
    context->IsCanUpgradeCar = CanUpgradeActiveCar();
    Play(true);
}

void RaceLooseController::AppearedHandler() {
    StartRoutine(RaceResultRows::Reveal(context, items, true));
    StartRoutine(RaceResultRows::StartBlur(0, vignetteShader, separableBlurShader, chromAberrationShader));
}

void RaceLooseController::HiddenHandler() {
    Close(true);
}

void RaceLooseController::OnRetryBtnClickHandler() {
    // The callback holds a handle and not a raw pointer, so it can tell when the dialog is gone by
    // the time the gate runs it.
    const auto self = GetHandle<RaceLooseController>();
    Gate([self] {
        if (!self) return;
        if (GlobalData::UserProfile) GlobalData::UserProfile->RetryCurrentRace = true;
        self->Play(false);
    });
}

void RaceLooseController::OnToGarageBtnClickHandler() {
    const auto self = GetHandle<RaceLooseController>();
    Gate([self] {
        if (!self) return;
        // Stays empty when there is no active car model; otherwise it holds a copy of the model,
        // not a pointer into the profile.
        std::any model;
        if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData && user->UserProfileData->ActiveCarModel)
            model = *user->UserProfileData->ActiveCarModel;
        self->StartRoutine(ToScreenBehindSplash(ScreenType::Garage, model));
    });
}

void RaceLooseController::OnClickNextRaceHandler() {
    // Set before Close, so that whoever waits for the dialog already finds the flag when it
    // resumes.
    if (GlobalData::UserProfile) GlobalData::UserProfile->LoadNextRace = true;
    Close(true);
}

void RaceLooseController::OnClickReturnToSection() {
    RaceController* race = RaceController::Instance();
    // A crowd race goes straight to the map screen and returns, so neither the event nor Close
    // below is reached.
    if (race && race->GetRaceData() && race->GetRaceData()->Origin == RaceOrigin::CrowdRaces) {
        RoutineUtils::Start(ToScreenBehindSplash(ScreenType::Map, {}));
        return;
    }
    EventManager::DispatchEvent("MAP_KEEP_TAB_OPEN");
    Close(true);
}

void RaceLooseController::OnClickNext() {
    Close(false);
}

void RaceLooseController::Next() {
    Play(false);
}

void RaceLooseController::ShowFpsGraphHandler() {
    if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::FPS_GRAPH);
}

engine::Routine RaceLooseController::RetryRoutine() {
    UiController* ui = UiController::Instance();
    auto* alert = ui ? ui->ShowDialog<RetryAlertController>(DialogNameConstants::ALERT_RETRY_RACE) : nullptr;
    // With no UI or no alert the routine ends and the dialog stays as it was.
    if (!alert) co_return;
    alert->Initialize(wins);
    auto result = std::make_shared<std::any>();
    co_yield alert->Wait(result);
    // The pointer form of any_cast gives null where the other form would throw, so an alert that
    // closes with no value, or with something other than a bool, counts as not paid.
    const bool* paid = std::any_cast<bool>(result.get());
    if (!paid || !*paid) co_return;
    if (GlobalData::UserProfile) GlobalData::UserProfile->RetryCurrentRace = true;
    Play(false);
}
