/** @file tour_car_list_screen_controller.cpp The tour and league car list screen: the models it lists, its buttons and the garage each car opens. */
#include "campaign/tour_car_list_screen_controller.h"

#include "campaign/tour_car_list_component.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "garage/screens/garage_screen_controller.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

void TourCarListScreenController::Initialize(const std::any&) {}

std::vector<std::string> TourCarListScreenController::TourModels() {
    std::vector<std::string> models;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Cars)
            if (row.active > 0) models.push_back(row.id);
    std::string joined;
    for (const auto& model : models) joined += (joined.empty() ? "" : ", ") + model;
    Console::Log("Tour cars: " + joined);
    return models;
}

TourCarListComponent* TourCarListScreenController::List() {
    if (!carsList.Get())
        if (auto* own = gameObject().GetComponent<TourCarListComponent>()) carsList = own->GetHandle<TourCarListComponent>();
    return carsList.Get();
}

void TourCarListScreenController::InitializeArena() {
    ShowList([this](const std::string& model) { OpenArenaGarage(model); });
}

void TourCarListScreenController::InitializeTour(const TourConfig& mission) {
    ShowList([this, mission](const std::string& model) { OpenTourGarage(model, mission); });
}

void TourCarListScreenController::ShowList(std::function<void(const std::string&)> onSelect) {
    TourCarListComponent* list = List();
    if (!list) {
        Console::Warning("TourCarListScreenController -> carsList is null");
        return;
    }
    list->Initialize(TourModels(), std::move(onSelect));
    list->OnShow();
    ScreenController::Initialize({});
}

void TourCarListScreenController::OnEnable() {
    ScreenController::OnEnable();
    // Back from a garage: ownership and ratings may have changed.
    if (!isInited) return;
    if (TourCarListComponent* list = List()) list->UpdateCars();
}

void TourCarListScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnClickReturn();
}

void TourCarListScreenController::OpenArenaGarage(const std::string& model) {
    if (!UiController::IsInstantiated()) return;
    if (auto* garage = UiController::Instance()->ShowScreen<GarageScreenController>(ScreenType::GarageArena, std::any(model), true))
        garage->InitializeArena();
}

void TourCarListScreenController::OpenTourGarage(const std::string& model, const TourConfig& mission) {
    if (!UiController::IsInstantiated()) return;
    if (auto* garage = UiController::Instance()->ShowScreen<GarageScreenController>(ScreenType::GarageTour, std::any(model), true))
        garage->InitializeTour(mission);
}

void TourCarListScreenController::OnClickReturn() { Close(); }

void TourCarListScreenController::OnClickNext() {
    const auto* p = GlobalData::Profile();
    TourCarListComponent* list = List();
    if (p && list && list->OnSelect) list->OnSelect(p->ActiveCarModel.value_or(""));
}

void TourCarListScreenController::OnClickHome() {
    StopAllRoutines();
    StartRoutine(Home());
}

engine::Routine TourCarListScreenController::Home() {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
}
