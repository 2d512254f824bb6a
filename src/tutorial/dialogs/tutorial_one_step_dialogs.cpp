/** @file tutorial_one_step_dialogs.cpp The targets of the one-step scripted tutorials. */
#include "tutorial/dialogs/tutorial_one_step_dialogs.h"

#include <memory>
#include <string>

#include "car/look/car_events.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/claim_place_controller.h"
#include "core/event_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "tutorial/dialogs/tutorial_dialog_hooks.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

namespace {

// Runs the tutorials that consist of a single press. The shared base shows the one overlay on
// waking, and Ready lets one press through. The handler then acts at once or starts a routine that
// waits for the splash, opens a screen and closes the dialog. Those that need the active car read
// it at the moment of opening, and this helper gives an empty name when there is no profile or no
// active model.
std::string ActiveModel() {
    const auto* p = GlobalData::Profile();
    return p ? p->ActiveCarModel.value_or("") : std::string();
}

}  // namespace

void TutorialOneStep::Awake() {
    HideAll();
    StartStep(canvas01);
}

// Nothing sets acting_ back, so a handler that gets true must end in Close, or the overlay would
// stay up with a target that no longer answers. A dialog that is not alive is refused before the
// flag is taken.
bool TutorialOneStep::Ready() {
    if (acting_ || !Alive()) return false;
    acting_ = true;
    return true;
}

void TutorialOpenCrate::OnClickOpenTutorialCrate() {
    if (!Ready()) return;
    EventManager::DispatchEvent("TUTORIAL_OPEN_CRATE");
    Close(false);
}

void TutorialOpenCarlist::OnClickOpenCarList() {
    if (!Ready()) return;
    // The hook may be unset; the tutorial then closes without opening the list.
    if (const auto& open = TutorialDialogHooks::Get().openCarList) open(ActiveModel());
    Close(false);
}

void TutorialCarlistToGarage::OnClickOpenGarage() {
    if (Ready()) StartRoutine(ShowGarage());
}

engine::Routine TutorialCarlistToGarage::ShowGarage() {
    co_yield ShowSplash();
    if (auto* ui = UiController::InstanceIfAny()) {
        ScreenController* top = ui->GetCurrentScreen();
        // A garage that is already the current screen is initialized again with the active model
        // instead of being shown a second time. With no current screen, or another one, the garage
        // is shown.
        if (top && top->Type == ScreenType::Garage) top->Initialize(ActiveModel());
        else ui->ShowScreen(ScreenType::Garage, ActiveModel(), false);
    }
    Close(false);
}

void TutorialMapToGarageController::OnClickOpenGarage() {
    if (Ready()) StartRoutine(ShowIntermediateGarage());
}

engine::Routine TutorialMapToGarageController::ShowIntermediateGarage() {
    co_yield ShowSplash();
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Garage, ActiveModel(), false);
    Close(false);
}

void TutorialGarageToPartsInstall::OnClickOpenPartsInstaller() {
    if (Ready()) StartRoutine(ShowCarUpgrade());
}

engine::Routine TutorialGarageToPartsInstall::ShowCarUpgrade() {
    co_yield ShowSplash();
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::CarUpgradeCards, {}, false);
    Close(false);
}

void TutorialGarageToStyle::OnClickStyler() {
    if (Ready()) StartRoutine(ShowStyle());
}

engine::Routine TutorialGarageToStyle::ShowStyle() {
    co_yield ShowSplash();
    // Null without a user profile, and possibly without an active car; the place is then left as
    // it is and the style screen still opens, with a null car.
    std::shared_ptr<DataModel::CarData> car =
        GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    if (car) {
        auto* place = CarPlaceController::InstanceIfAny();
        // The car has to exist before the light events below can be sent to it, hence the
        // synchronous build. The check of place->car covers a build that left none.
        if (place) place->CreateCarSynchronously(car);
        if (auto* claim = ClaimPlaceController::InstanceIfAny()) claim->CleanCar();
        if (place && place->car) {
            BrakeLightEvent brake(false);
            place->car->Dispatch(brake);
            FrontLightEvent front(false);
            place->car->Dispatch(front);
        }
    }
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Style, car, true);
    Close(false);
}

// The only target in this file that moves the tutorial stage on itself, and it does so before
// closing.
void TutorialStyleEditor::OnClick() {
    if (!Ready()) return;
    MoveStageOn();
    Close(false);
}
