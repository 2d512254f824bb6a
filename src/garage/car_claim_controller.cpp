/** @file car_claim_controller.cpp The claim rules, the presentation in the claim spot and leaving on a tap. */
#include "garage/car_claim_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "audio/audio_controller_idle_loops.h"
#include "cameras/orbit/claim_camera.h"
#include "cameras/paths/camera_path_manager.h"
#include "cameras/paths/camera_paths_scene.h"
#include "car/look/car_claim_look.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/claim_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/car_data_extensions_validate.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/series_utils_records.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/claim_car_event.h"
#include "services/privacy_policy_alert_controller.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Turns a "model:price" text into an owned, active car and then presents it. Initialize runs Claim
// once, which changes the profile and dispatches the events, and then starts the show routine. The
// show finds the car again by the stored model, prepares the scene behind the splash screen and
// hands over to the timed presentation. LateUpdate and OnTap wait for isReady, and isClosing shuts
// out further input once the leave routine has started.
void ReportBadClaim(const std::string& argument, const std::string& why) {
    Console::Error("[CarClaimController] no claim for \"" + argument + "\": " + why);
}

std::shared_ptr<DataModel::CarData> FindCar(const UserData& profile, const std::string& model) {
    for (const auto& car : profile.Cars)
        if (car && car->Model == model) return car;
    return nullptr;
}

/// The reveal's camera path player, at the claim place.
CameraPathManager* ClaimPath() {
    engine::GameObject* player = engine::Engine::Current().Find(CameraPathsScene::kClaimPath);
    return player ? player->GetComponent<CameraPathManager>() : nullptr;
}

}  // namespace

std::shared_ptr<DataModel::CarData> CarClaimController::AddToGarage(UserData& profile, const CarConfig& row) {
    // A car already on record is returned as it stands, so claiming a model twice makes no second
    // record and leaves its nickname and look alone.
    if (auto car = FindCar(profile, row.id)) return car;
    auto car = ConfigurationsExtensions::ToCarData(row);
    if (profile.UserProfileData) car->Nickname = profile.UserProfileData->Nickname;
    CarDataExtensions::FixNickname(*car);
    // Has to be asked before the push below, after which the list is no longer empty.
    if (profile.Cars.empty()) CarClaimLook::ApplyFirstCarLook(*car);
    profile.Cars.push_back(car);
    // The size is 1 here just after the first car went in, so later cars leave the series records
    // alone.
    if (profile.Cars.size() == 1) SeriesUtils::ResetAll();
    return car;
}

std::shared_ptr<DataModel::CarData> CarClaimController::Claim(UserData& profile, const std::string& argument,
                                                              std::string* modelOut, std::string* priceOut) {
    const std::size_t colon = argument.find(':');
    // The first colon splits the text: "m1:250" gives model "m1" and price "250", and any further
    // colon stays in the price.
    if (colon == std::string::npos) {
        ReportBadClaim(argument, "the argument is not \"model:price\"");
        return nullptr;
    }
    const std::string model = argument.substr(0, colon), price = argument.substr(colon + 1);
    const CarConfig* row = nullptr;
    if (const auto* config = GlobalData::Configurations.get())
        if (auto found = config->Cars_dic.find(model); found != config->Cars_dic.end()) row = found->second;
    // Both refusals come before the first change to the profile, so a failed claim leaves it as it
    // was.
    if (!row) {
        ReportBadClaim(argument, "no car row " + model);
        return nullptr;
    }
    const CarConfig& carConfig = *row;
    auto& data = *profile.UserProfileData;

    auto car = AddToGarage(profile, carConfig);
    car->IsActive = true;
    CarDataExtensions::Validate(*car);
    data.ActiveCarModel = car->Model;

    // Star counts start at 1 and the price list at 0: a car with 3 stars and prices {10, 20, 30}
    // pays 30. A star outside the list, or a car without a blueprint id, costs nothing.
    const int star = car->Stars - 1;
    if (!carConfig.blueprintId.empty() && star >= 0 && star < static_cast<int>(carConfig.blueprintsPerStar.size()))
        UserProfileExtensions::AddResource(profile, carConfig.blueprintId, -carConfig.blueprintsPerStar[star], "na", "na");
    // Counted after the activation above, so the claimed car is included; the total is passed, not
    // an increment.
    const auto active = std::count_if(profile.Cars.begin(), profile.Cars.end(), [](const auto& c) { return c && c->IsActive; });
    UserProfileExtensions::UpdateAchievementsFinalProgress(data, DataModel::Constants::MissionsIdsConstants::CARS,
                                                           static_cast<float>(active));
    SeriesUtils::ValidateCarPrizes();

    // Dispatched after all profile changes, so that handlers find the finished claim, with the
    // save request last.
    ClaimCarEvent claimed(car, price);
    EventManager::DispatchEvent(claimed);
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
    if (modelOut) *modelOut = model;
    if (priceOut) *priceOut = price;
    return car;
}

void CarClaimController::Initialize(const std::any& data) {
    const std::string* argument = std::any_cast<std::string>(&data);
    auto profile = GlobalData::UserProfile;
    // Claim fills the model and price members on success alone. It reports its own failures, which
    // leaves the missing text to be reported here.
    if (!profile || !argument || !Claim(*profile, *argument, &model, &price)) {
        if (profile && !argument) ReportBadClaim("", "the screen was opened without a text");
        if (UiController::IsInstantiated()) {
            UiController* ui = UiController::Instance();
            ui->ShowErrorDialog(LocalizationManager::Get("error_config_not_found", {argument ? *argument : ""}),
                                "[CarClaimController] claim " + (argument ? *argument : std::string()));
            // Without a car in the garage there is just the dialog, as the map is opened for a
            // player who owns one.
            if (profile && !profile->Cars.empty()) ui->ShowScreen(ScreenType::Map, {}, false);
        }
        return;
    }
    claimed_ = true;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<CarClaimContext>()) {
            context->FirstText = LocalizationManager::Get("new_car_claimed");
            context->LastText = LocalizationManager::Get("tap_to_garage");
            context->FirstSprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {"black"});
            context->CarName = LocalizationManager::Get("car_" + model);
        }
    isInited = true;
    StartShow();
}

void CarClaimController::OnEnable() {
    // A screen enabled again after its claim shows the car again.
    if (isInited && claimed_ && !isClosing) StartShow();
}

void CarClaimController::StartShow() {
    // Ends a show still running, so that two of them do not drive the same fades and camera.
    StopAllRoutines();
    StartRoutine(ShowRoutine());
}

engine::Routine CarClaimController::ShowRoutine() {
    // The scene comes first, because the managers looked up below are used just when they exist.
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::CLAIM);
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
    auto car = GlobalData::UserProfile ? FindCar(*GlobalData::UserProfile, model) : nullptr;
    if (car && ClaimPlaceController::IsInstantiated()) ClaimPlaceController::Instance()->Initialize(*car);

    if (firstPart) firstPart->gameObject().SetActive(true);
    if (lastPart) lastPart->gameObject().SetActive(false);
    // Holds the camera at the start of its path, and the frame yielded next lets this setup take
    // effect before the splash screen goes.
    if (CameraPathManager* path = ClaimPath()) path->SetTimeAndPause(0);
    co_yield nullptr;

    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::Silence, false);
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield SplashScreenController::Instance()->Hide();

    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "jingle_win", false, 1);
    // From here LateUpdate and OnTap accept input; earlier taps, while the splash screen still
    // covers the view, are dropped.
    isReady = true;
    if (auto* idle = AudioControllerClaim::InstanceIfAny()) {
        idle->IsEnabled = true;
        idle->PlaySounds();
    }
    co_yield Presentation();
}

engine::Routine CarClaimController::Presentation() {
    co_yield engine::WaitForSeconds(1);
    // Started but not awaited, so the first text fades while the camera already moves.
    StartRoutine(Fade(firstPart, false));
    CameraPathManager* path = ClaimPath();
    if (path) path->PlayPath();
    if (ClaimPlaceController::IsInstantiated()) StartRoutine(ClaimPlaceController::Instance()->Animation());
    // The last part waits for the camera: with a path of 6 seconds it starts to appear 7 seconds
    // in and is opaque about a second later. Without a path there is no wait.
    co_yield engine::WaitForSeconds(path ? path->Duration() : 0);
    if (ClaimCamera::IsInstantiated()) ClaimCamera::Instance()->StartAnimationRotation();
    co_yield Fade(lastPart, true);
}

engine::Routine CarClaimController::Fade(engine::Handle<engine::ui::CanvasGroup> part, bool in) {
    if (!part) co_return;
    part->gameObject().SetActive(true);
    float t = 0;
    while (true) {
        // Checked again after each yield, since the part may be destroyed while the fade is
        // suspended.
        if (!part) co_return;
        // Written before the exit test, so the end value is reached exactly. With frames of 0.4
        // seconds t runs 0, 0.4, 0.8, 1 and a fade out shows 1, 0.6, 0.2, 0.
        part->alpha = in ? t : 1 - t;
        if (t >= 1) break;
        co_yield nullptr;
        t = std::min(1.0f, t + engine::Time::DeltaTime() / kFadeSeconds);
    }
    if (in) co_return;
    co_yield nullptr;
    if (part) part->gameObject().SetActive(false);
}

void CarClaimController::LateUpdate() {
    if (!isReady || isClosing) return;
    // Tested before the any-key check, which would otherwise take Backspace as a tap and leave the
    // screen.
    if (engine::Input::GetKey(engine::KeyCode::Backspace)) {
        StopAllRoutines();
        // The camera path and the claim camera are separate objects, so each is told to stop
        // before the show starts over.
        if (CameraPathManager* path = ClaimPath()) path->StopPath();
        if (ClaimCamera::IsInstantiated()) ClaimCamera::Instance()->StopAnimationRotation();
        StartShow();
        return;
    }
    if (engine::Input::AnyKey() || engine::Input::TouchCount() > 0) OnTap();
}

void CarClaimController::OnTap() {
    // LateUpdate has tested the first two already, but the tap button calls this method directly.
    if (!isReady || isClosing || PrivacyPolicyAlertController::Exists()) return;
    StartLeaving();
}

void CarClaimController::StartLeaving() {
    // Must precede the start of the leave routine, which it would otherwise stop too. Setting
    // isClosing then keeps a second tap or a re-enable from interfering.
    StopAllRoutines();
    isClosing = true;
    StartRoutine(LeaveRoutine());
}

engine::Routine CarClaimController::LeaveRoutine() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT, false);
    if (!UiController::IsInstantiated()) co_return;
    UiController* ui = UiController::Instance();
    // Cards left open from before are closed first, so that the screen opened below is for the
    // claimed model.
    if (ScreenController* cards = ui->GetOpenedScreen<ScreenController>(ScreenType::CarUpgradeCards))
        ui->CloseScreen(cards, false);
    if (ClaimPlaceController::IsInstantiated()) ClaimPlaceController::Instance()->CleanCar();
    // The claimed car is already counted, so a single car means the first claim, which leads to
    // the tutorial.
    const bool several = GlobalData::UserProfile && GlobalData::UserProfile->Cars.size() > 1;
    if (several) {
        ui->ShowScreen(ScreenType::CarUpgradeCards, std::any(model), true);
    } else {
        ui->ShowScreen(ScreenType::TutorialFirstClaimCar, {}, true);
    }
    // Comes last because the routine belongs to this screen and reads its model up to this point.
    ui->CloseScreen(this, true);
}
