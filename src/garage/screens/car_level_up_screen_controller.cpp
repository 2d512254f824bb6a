/** @file car_level_up_screen_controller.cpp The level-up presentation: rating panel, flying star, lights, count-up, combo, return. */
#include "garage/screens/car_level_up_screen_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/audio_controller_idle_loops.h"
#include "cameras/orbit/car_level_up_camera.h"
#include "car/look/car_events.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/car_place_level_up_controller.h"
#include "car/look/places/menu_scene.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/time.h"
#include "engine/ui/color_utility.h"
#include "engine/world_pose.h"
#include "garage/cards/u_card_combo_panel.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "tutorial/map_scene_manager.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Plays the level-up presentation as a chain of routines. Initialize makes a copy of the car with
// one star less and starts DisplayRoutine, which prepares the scene, the car and the widgets
// before handing over to PresentationRoutine. ReturnRoutine stores the active car and opens the
// upgrade card screen. Once `leaving_` is set, neither a repeat nor a second return can start.
void SetAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha) {
    if (auto* g = group.Get()) g->alpha = alpha;
}
// Null stands for both an empty handle and an object without a group, so callers need one check.
engine::ui::CanvasGroup* GroupOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object.Get()->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
void Scale(const engine::Handle<engine::GameObject>& object, float s) {
    if (auto* o = object.Get()) o->transform().localScale = {s, s, s};
}
// World positions, as the star flies between objects of different parents.
engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& object) {
    return object ? engine::WorldPose::Position(*object.Get()) : engine::Vector3{};
}

}  // namespace

// Opacity and size rise from 0 to 1, while the x scale stays at 1 and the sideways deviation at 0.
LeagueCrateOpeningAnimationConfig CarLevelUpScreenController::Appear() {
    LeagueCrateOpeningAnimationConfig config;
    config.alphaCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    config.sizeScaleCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    config.xScaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.deviationCurve = engine::KeyframeCurve::Linear(0, 0, 1, 0);
    return config;
}

// Takes the x scale and deviation from Appear; the size holds at 1 while the opacity falls from 1
// to 0.
LeagueCrateOpeningAnimationConfig CarLevelUpScreenController::Flight() {
    LeagueCrateOpeningAnimationConfig config = Appear();
    config.alphaCurve = engine::KeyframeCurve::Linear(0, 1, 1, 0);
    config.sizeScaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    return config;
}

int CarLevelUpScreenController::Rating(DataModel::CarData& car) { return CarDataExtensions::GetCog(&car, false, true); }

void CarLevelUpScreenController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    // The pointer form of any_cast yields null for another type instead of throwing, so unexpected
    // data leaves `carData` unchanged.
    if (const auto* car = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) carData = *car;
    if (carData) {
        carDataOld = std::make_shared<DataModel::CarData>(*carData);
        // Three stars become two, and a car with one star or none is shown as having one. Working
        // on a copy leaves the real car's stars alone.
        carDataOld->Stars = carData->Stars < 2 ? 1 : carData->Stars - 1;
        // The copy's cached rating is the upgraded car's.
        carDataOld->ClearCache();
    }
    StartRoutine(DisplayRoutine());
}

void CarLevelUpScreenController::OnClickReturn() {
    if (leaving_) return;
    leaving_ = true;
    // Ends a presentation still in progress, so that it cannot go on changing the widgets during
    // the return.
    StopAllRoutines();
    StartRoutine(ReturnRoutine());
}

void CarLevelUpScreenController::RepeatAnimation() {
    if (leaving_) return;
    StopAllRoutines();
    // Restarts from the scene set-up rather than the presentation, because DefaultStatus has to
    // undo what the last run left visible.
    StartRoutine(DisplayRoutine());
}

void CarLevelUpScreenController::OnDestroy() {
    if (CarPlaceLevelUpController::IsInstantiated()) CarPlaceLevelUpController::Instance()->CleanCarPlace();
}

engine::Routine CarLevelUpScreenController::DisplayRoutine() {
    // The screen may be destroyed while the routine is suspended, so this handle is tested after a
    // wait before members are used again.
    auto self = GetHandle<CarLevelUpScreenController>();
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (!self) co_return;
    if (MapSceneManager::IsInstantiated())
        MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_CAR_LEVELUP);
    if (CarLevelUpCamera::IsInstantiated())
        CarLevelUpCamera::Instance()->RotateToTypeId(std::string("car_level_up"), false, true);
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
    if (CarPlaceLevelUpController::IsInstantiated() && carData)
        CarPlaceLevelUpController::Instance()->CreateCarSynchronously(*carData);
    // Comes after the car is created, since the light events are sent to the car standing in the
    // place.
    SwitchLights(false);
    if (AudioControllerGarage::IsInstantiated()) {
        AudioControllerGarage* loop = AudioControllerGarage::Instance();
        loop->IsEnabled = false;
        loop->PauseSounds();
    }
    // The widgets are reset while the splash still covers them, so the previous state is not seen.
    DefaultStatus();
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield SplashScreenController::Instance()->Hide();
    if (!self) co_return;
    // Starts only after the splash has gone, so the opening steps are not played behind it.
    StartRoutine(PresentationRoutine());
}

// Lights and smoke need a car in the place, whereas the fog belongs to the place and switches
// without one.
void CarLevelUpScreenController::SwitchLights(bool on) {
    if (CarPlaceLevelUpController::IsInstantiated()) {
        CarPlaceLevelUpController* place = CarPlaceLevelUpController::Instance();
        if (const auto& car = place->car) {
            BrakeLightEvent brake(on);
            car->Dispatch(brake);
            FrontLightEvent front(on);
            car->Dispatch(front);
            ParkingLightEvent parking(on);
            car->Dispatch(parking);
            IdleSmokeActiveEvent smoke(on);
            car->Dispatch(smoke);
        }
        place->SetActiveFog(on);
    }
}

// Brings the widgets to the state the presentation starts from: hidden, transparent and showing
// the car before its upgrade. It runs before each presentation, including repeats.
void CarLevelUpScreenController::DefaultStatus() {
    if (CarPlaceLevelUpController::IsInstantiated()) CarPlaceLevelUpController::Instance()->SetActiveFog(false);
    Show(returnButton, false);
    Show(cogPanel, false);
    Show(star, false);
    if (auto* panel = combo.Get()) {
        // The combo gets the upgraded car, unlike the rating panel below, which starts with the
        // older copy.
        if (carData) panel->UpdateCombo(*carData);
        panel->gameObject().SetActive(false);
        if (auto* group = panel->gameObject().GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0;
    }
    if (auto* hint = comboHint.Get()) {
        hint->gameObject().SetActive(false);
        hint->alpha = 0;
    }
    SetAlpha(blackPanel, 0);
    if (auto* text = cogText.Get()) text->color = colorNeutral;
    if (carDataOld) UpdatePanel(*carDataOld, true);
}

// Draws class, stars and optionally the rating of the given car. Passing false for `withRating`
// keeps the number on display, which lets the new star light up before the rating counts up.
void CarLevelUpScreenController::UpdatePanel(DataModel::CarData& car, bool withRating) {
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(car);
    const CarClassConfig* carClassRow = ConfigurationsExtensions::GetClassConfiguration(car);
    // Keeps its default value when the car has no stock row or its blueprint has no resource.
    engine::ui::Color rarity;
    if (row && GlobalData::Configurations)
        if (auto it = GlobalData::Configurations->Resources_dic.find(row->blueprintId);
            it != GlobalData::Configurations->Resources_dic.end())
            rarity = engine::ui::ToColor(RarityUtils::GetRarityColor(it->second->rarity));
    if (auto* icon = carClass.Get()) {
        icon->sprite = carClassRow ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {carClassRow->icon}) : nullptr;
        icon->color = rarity;
    }
    if (withRating)
        if (auto* text = cogText.Get()) text->text = std::to_string(Rating(car));
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* image = stars[i].Get()) {
            // Image i stands for star i + 1, so a car with 3 stars lights images 0, 1 and 2.
            const bool lit = car.Stars >= static_cast<int>(i) + 1;
            image->color = lit ? rarity : colorStarDisable;
            image->text.assign(1, lit ? '*' : '-');
        }
}

// Calls `apply` once per frame with progress from 0 to 1, first after one frame's wait. The clamp
// guarantees a final call with exactly 1: a duration of 0.5 with frames of 0.2 gives 0.4, 0.8 and
// 1. A duration of zero or less goes straight to 1.
engine::Routine CarLevelUpScreenController::Timed(float duration, std::function<void(float)> apply) {
    float elapsed = 0;
    for (;;) {
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        apply(t);
        if (t >= 1) break;
    }
    // Leaves the finished state on screen for a frame before the caller goes on.
    co_yield nullptr;
}

// Runs seven steps strictly in order. Each is reported through `onStep` before its pause, so a
// listener hears of a step before it becomes visible.
engine::Routine CarLevelUpScreenController::PresentationRoutine() {
    auto step = [this](int n) {
        if (onStep) onStep(n);
    };
    // 1: the rating panel.
    step(1);
    // A pause of zero is skipped entirely and costs no frame.
    if (pauseCogAni > 0) co_yield engine::WaitForSeconds(pauseCogAni);
    Show(cogPanel, true);
    auto cogShow = Timed(timeCogAni, [this](float t) {
        // The backdrop darkens along with the panel: with a `maxAlpha` of 0.6 it stands at 0.3
        // halfway.
        SetAlpha(blackPanel, maxAlpha * t);
        Scale(cogPanel, cogPanelAnimationConfig.sizeScaleCurve.Evaluate(t));
        if (auto* group = GroupOf(cogPanel)) group->alpha = cogPanelAnimationConfig.alphaCurve.Evaluate(t);
    });
    co_yield std::move(cogShow);
    // 2: the large star shows.
    step(2);
    if (pauseStarShowAni > 0) co_yield engine::WaitForSeconds(pauseStarShowAni);
    // Read once and copied into the flight below, so both animations share the same starting
    // point.
    const engine::Vector3 start = PositionOf(starStartPosition);
    // Placed before it is shown, as a repeat would otherwise reveal it where the last flight
    // ended.
    if (auto* s = star.Get()) engine::WorldPose::SetPosition(*s, start);
    Show(star, true);
    auto starShow = Timed(timeStarShowAni, [this](float t) {
        Scale(star, starShowAnimationConfig.sizeScaleCurve.Evaluate(t));
        if (auto* group = GroupOf(star)) group->alpha = starShowAnimationConfig.alphaCurve.Evaluate(t);
    });
    co_yield std::move(starShow);
    // 3: it flies into the new star's place.
    step(3);
    if (pauseStarHideAni > 0) co_yield engine::WaitForSeconds(pauseStarHideAni);
    // With 3 stars this is 2, the image of the star just gained. Without a car, or with an index
    // outside the images, the flight goes to the rating panel instead.
    const int index = carData ? carData->Stars - 1 : -1;
    engine::Vector3 target = PositionOf(cogPanel);
    if (index >= 0 && index < static_cast<int>(stars.size()))
        if (auto* image = stars[static_cast<std::size_t>(index)].Get()) target = engine::WorldPose::Position(image->gameObject());
    auto starFlight = Timed(timeStarHideAni, [this, start, target](float t) {
        // The backdrop clears as the star travels, from `maxAlpha` down to 0.
        SetAlpha(blackPanel, maxAlpha * (1 - t));
        if (auto* s = star.Get()) {
            engine::Vector3 p = start + (target - start) * t;
            // The deviation is added on top of the straight path; a curve that stays at 0 leaves
            // the line straight.
            p.x += starHideAnimationConfig.deviationCurve.Evaluate(t);
            engine::WorldPose::SetPosition(*s, p);
        }
        Scale(star, starHideAnimationConfig.sizeScaleCurve.Evaluate(t));
        if (auto* group = GroupOf(star)) group->alpha = starHideAnimationConfig.alphaCurve.Evaluate(t);
    });
    co_yield std::move(starFlight);
    Show(star, false);
    // The new star lights up only when the flying one is gone. The old rating stays for the
    // count-up.
    if (carData) UpdatePanel(*carData, false);
    // 4: lights and fog.
    step(4);
    SwitchLights(true);
    // 5: the rating counts up.
    step(5);
    if (pauseCogIncrAni > 0) co_yield engine::WaitForSeconds(pauseCogIncrAni);
    if (auto* text = cogText.Get()) text->color = colorPositive;
    // The start size is copied because the animation overwrites `currentFontSize`; reading it
    // afresh each frame would compound the growth. From 20 to 30, halfway gives 25.
    const float fromSize = currentFontSize;
    auto fontGrow = Timed(timeFontSize, [this, fromSize](float t) { currentFontSize = fromSize + (fontSize - fromSize) * t; });
    co_yield std::move(fontGrow);
    // Both ratings are fetched before the count, so each frame only interpolates. A missing car
    // counts as 0.
    const int oldRating = carDataOld ? Rating(*carDataOld) : 0;
    const int newRating = carData ? Rating(*carData) : 0;
    // Fractions are cut off: from 100 to 107, halfway is 103.5 and shows 103. The last call shows
    // the new rating itself.
    auto countUp = Timed(timeCogIncrAni, [this, oldRating, newRating](float t) {
        if (auto* text = cogText.Get())
            text->text = std::to_string(static_cast<int>(std::trunc(oldRating + (newRating - oldRating) * t)));
    });
    co_yield std::move(countUp);
    // Holds the final number in the positive colour briefly before it turns neutral.
    co_yield engine::WaitForSeconds(0.1f);
    if (auto* text = cogText.Get()) text->color = colorNeutral;
    // 6: the combo panel.
    step(6);
    if (pauseComboAni > 0) co_yield engine::WaitForSeconds(pauseComboAni);
    // DefaultStatus left the group's alpha at 0, so activating the panel shows nothing until the
    // fade begins.
    if (auto* panel = combo.Get()) panel->gameObject().SetActive(true);
    if (auto* hint = comboHint.Get()) hint->gameObject().SetActive(true);
    auto comboShow = Timed(timeComboAni, [this](float t) {
        // The backdrop darkens a second time and stays dark, as no later step clears it; a repeat
        // resets it through DefaultStatus.
        SetAlpha(blackPanel, maxAlpha * t);
        const float alpha = comboPanelAnimationConfig.alphaCurve.Evaluate(t);
        if (auto* panel = combo.Get())
            if (auto* group = panel->gameObject().GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
        SetAlpha(comboHint, alpha);
    });
    co_yield std::move(comboShow);
    co_yield engine::WaitForSeconds(0.1f);
    // 7: the way back.
    step(7);
    // Hidden since DefaultStatus, the button appears only at the end, though OnClickReturn itself
    // also works in mid-presentation.
    Show(returnButton, true);
}

engine::Routine CarLevelUpScreenController::ReturnRoutine() {
    auto self = GetHandle<CarLevelUpScreenController>();
    // The splash is brought up first, so the change of screens happens behind it.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT, false);
    if (!self) co_return;
    if (auto* profile = GlobalData::Profile(); carData && profile) {
        auto& active = profile->ActiveCarModel;
        // `active` refers to the profile's own field, so the comparison has to come before the
        // assignment overwrites it.
        const bool changed = active != carData->Model;
        active = carData->Model;
        // A change of the active car is always announced before it is saved.
        if (changed) EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
        // Sent even when the active car stayed the same.
        EventManager::DispatchEvent("SAVE_GAME");
    }
    if (UiController::IsInstantiated()) {
        UiController* ui = UiController::Instance();
        // An open garage tour leads to the tour's version of the card screen.
        const bool tour = ui->GetOpenedScreen<ScreenController>(ScreenType::GarageTour) != nullptr;
        // Both branches yield a std::string, so the receiver finds that type in the any; it is
        // empty without a car or model.
        ui->ShowScreen(tour ? ScreenType::CarUpgradeCardsTour : ScreenType::CarUpgradeCards,
                       std::any(carData ? carData->Model.value_or("") : std::string()), true);
    }
    // Showing another screen may already have destroyed this one, so the handle is tested again.
    if (self) Close();
}
