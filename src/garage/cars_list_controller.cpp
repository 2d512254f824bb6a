/** @file cars_list_controller.cpp Opening the car list at a model. */
#include "garage/cars_list_controller.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "garage/cars_list.h"

// Opens the car list at a given model, and closes with false on "CLOSE_ALL_DIALOGS", which it
// listens for only while enabled.
void CarsListController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CarsListController::OnCloseAllDialogs));
}

void CarsListController::OnDisable() {
    // The handler is bound anew here, so it must name the same object and method as in OnEnable to
    // match.
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &CarsListController::OnCloseAllDialogs));
}

void CarsListController::OnCloseAllDialogs(Events::Event&) {
    Close(false);
}

void CarsListController::Initialize(const std::string& _carModel) {
    // Stored before the list is set up, because the list reads the model back from this dialog.
    carModel = _carModel;
    CarsList* list = carsList.Get();
    if (!list) {
        Console::Warning("CarsListController -> carsList is null");
        return;
    }
    list->Initialize(*this);
    list->Show();
}
