/** @file cars_list_controller.cpp Opening a car list at a model. */
#include "garage/screens/cars_list_controller.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "garage/screens/cars_list.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Opens the list at a model, either passed to Initialize by an opener or taken by Start from the
// profile's active car. The initialized_ flag keeps Start from replacing an opener's model.
void CarsListController::Initialize(const std::string& model) {
    // Set before the list is looked up, so Start stays out even when this call ends at the
    // warning.
    initialized_ = true;
    CarModel = model;
    if (!carsList)
        if (auto* own = gameObject().GetComponent<CarsList>()) carsList = own->GetHandle<CarsList>();
    CarsList* list = carsList.Get();
    if (!list) {
        Console::Warning("CarsListController -> carsList is null");
        return;
    }
    list->Initialize(*this);
    list->OnShow();
}

void CarsListController::Start() {
    if (initialized_) return;
    const auto& user = GlobalData::UserProfile;
    Initialize(user && user->UserProfileData ? user->UserProfileData->ActiveCarModel.value_or("") : "");
}

void CarsListController::Hide() {
    EventManager::DispatchEvent("NAVIGATION_PANEL_CLOSE_CURRENT");
    Close(false);
}
