/** @file benchmark_screen_controller.cpp The benchmark screen: builds the player's cars in the scene "Benchmark". */
#include "debug/benchmark_screen_controller.h"

#include <memory>

#include "debug/benchmark_car_place_controller.h"
#include "debug/text_option_data.h"
#include "engine/input.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "state/localization_manager.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/splash_screen_type.h"
#include "ui/ui_controller.h"

using CarRecord = std::shared_ptr<DataModel::CarData>;

// Drives the benchmark from the UI: it loads the scene behind a splash screen and offers the
// profile's cars in a dropdown. Each option carries its car record, which AddBot reads back and
// passes to the car place. The buttons reach that place through its singleton, which can be
// absent, so each handler checks for it first.
void BenchmarkScreenController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    // Started before the dropdown check, so the scene loads even when the dropdown is missing.
    StartRoutine(LoadRoutine());
    auto* dropdown = carsDropdown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    // The option value is wrapped as exactly CarRecord, because the any_cast in AddBot matches
    // only that type. Null records get no option.
    if (const auto& user = GlobalData::UserProfile)
        for (const auto& car : user->Cars)
            if (car) TextOptionDataUtils::Add(*dropdown, LocalizationManager::Get("car_" + car->Model.value_or("")), std::any(CarRecord(car)));
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

// Runs as a coroutine: show the splash, load the scene if needed, hide the splash. Each co_yield
// hands over the step to wait for.
engine::Routine BenchmarkScreenController::LoadRoutine() {
    auto* splash = SplashScreenController::IsInstantiated() ? SplashScreenController::Instance() : nullptr;
    if (splash && !splash->IsActive()) co_yield splash->ShowByType(SplashScreenType::DEFAULT, false);
    if (!UiController::IsSceneLoaded(BenchmarkCarPlaceController::kSceneName))
        co_yield UiController::LoadScene(BenchmarkCarPlaceController::kSceneName, true);
    // Looked up again because the splash controller may have come or gone while the routine was
    // suspended.
    splash = SplashScreenController::IsInstantiated() ? SplashScreenController::Instance() : nullptr;
    if (splash) co_yield splash->Hide();
}

void BenchmarkScreenController::AddBot() {
    auto* dropdown = carsDropdown.Get();
    const auto* value = dropdown ? TextOptionDataUtils::SelectedValue<std::any>(*dropdown) : nullptr;
    // The pointer form of any_cast yields null on another type instead of throwing, so an empty
    // selection and a mismatch both end at the check below.
    const auto* car = value ? std::any_cast<CarRecord>(value) : nullptr;
    auto* place = BenchmarkCarPlaceController::Instance();
    if (car && *car && place) place->AddCar(**car);
}

void BenchmarkScreenController::ClearCars() {
    if (auto* place = BenchmarkCarPlaceController::Instance()) place->CleanCarPlace();
}

void BenchmarkScreenController::PropSwitch(int index) {
    auto* place = BenchmarkCarPlaceController::Instance();
    if (!place) return;
    // The prop is switched before the label is looked up, so it changes even when no label exists
    // for this index.
    const bool on = place->SwitchPropState(index);
    // Labels pair with props by index. A label whose index has no prop shows "False".
    if (index >= 0 && index < static_cast<int>(propsButtonsText.size()))
        if (auto* label = propsButtonsText[static_cast<std::size_t>(index)].Get()) label->text = on ? "True" : "False";
}

void BenchmarkScreenController::SettingsBtn() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog("SettingsRace");
}

void BenchmarkScreenController::Exit() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
}

void BenchmarkScreenController::Update() {
    // Reacts to the release of the key, so holding Escape does not call Exit on every frame.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Exit();
}
