/** @file race_start_lights_tachometer_minigame_controller.cpp The green light: `Go`, the launch slip, the close. */
#include "race/screens/cutscenes/race_start_lights_tachometer_minigame_controller.h"

#include <cstdio>

#include "audio/car_audio_controller.h"
#include "car/drive/car_control.h"
#include "car/drive/player_car.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "profile/car_data.h"
#include "profile/car_data_extensions.h"
#include "race/race_controller.h"
#include "race/screens/cutscenes/race_start_lights_controller.h"
#include "race/screens/cutscenes/tachometer_mini_controller.h"
#include "race/screens/race_hud_panel.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Ties the start lights, the rev gauge and the pedal of the start dialog together. `Open` shows
// the dialog and calls `Init`, which sets up the gauge for the car and keeps handles to its
// control and sound; from then on `Update` passes the needle's position to the sound. When the
// lights turn green, `OnAllGreen` sets `Go`, adds the gauge's slip to the car and closes the
// dialog. A pedal press goes on only if the base class left `isPressed` set, while a release is
// passed on without that test.
void TachometerPedalButton::OnPointerDown(const engine::ui::PointerEventData& data) {
    PedalButton::OnPointerDown(data);
    if (isPressed && onPress) onPress();
}

void TachometerPedalButton::OnPointerUp(const engine::ui::PointerEventData& data) {
    PedalButton::OnPointerUp(data);
    if (onRelease) onRelease();
}

// Gives null both when there is no UI controller and when the dialog cannot be shown, so a caller
// has to be ready to start without lights.
RaceStartLightsTachometerMinigameController* RaceStartLightsTachometerMinigameController::Open(PlayerCar* car) {
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<RaceStartLightsTachometerMinigameController>(
                            DialogNameConstants::RACE_START_LIGHTS_TACHOMETER_MINIGAME)
                      : nullptr;
    if (!dialog) {
        Console::Error(std::string("[RaceStartLightsTachometerMinigameController] The dialog \"") +
                       DialogNameConstants::RACE_START_LIGHTS_TACHOMETER_MINIGAME +
                       "\" cannot be opened: the race starts without lights and with no added slip");
        return nullptr;
    }
    dialog->Init(car);
    return dialog;
}

void RaceStartLightsTachometerMinigameController::Awake() {
    // Added as the dialog is built, so a countdown begun before its first frame still ends here.
    if (auto* lights = raceStartLights.Get()) allGreenToken_ = lights->AddAllGreen([self = GetHandle<RaceStartLightsTachometerMinigameController>()] {
            // Looked up through a handle because the lights call a copy of their handler list,
            // which may still hold this entry after the dialog has removed it.
            if (auto* dialog = self.Get()) dialog->OnAllGreen();
        });
    if (auto* pedal = buttonPedal.Get()) pedal->SetActive(true);
    if (auto* label = labelTapToBegin.Get()) label->SetActive(true);
}

void RaceStartLightsTachometerMinigameController::OnDestroy() {
    // The lights may be destroyed before the dialog, in which case there is nothing left to remove
    // the handler from.
    if (auto* lights = raceStartLights.Get()) lights->RemoveAllGreen(allGreenToken_);
    allGreenToken_ = 0;
    DialogController::OnDestroy();
}

void RaceStartLightsTachometerMinigameController::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener, and `OnDisable` from
    // removing one that was not added.
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &RaceStartLightsTachometerMinigameController::OnRacePhaseChanged));
}

void RaceStartLightsTachometerMinigameController::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &RaceStartLightsTachometerMinigameController::OnRacePhaseChanged));
}

// A null car is accepted: the gauge is set up with cog 0 and both handles are emptied, so `Update`
// leaves the sound alone and `OnAllGreen` adds no slip. Emptying them also drops the car of an
// earlier call.
void RaceStartLightsTachometerMinigameController::Init(PlayerCar* car) {
    int cog = 0;
    if (car && car->carData) cog = CarDataExtensions::GetCog(car->carData.get(), false, true);
    if (auto* gauge = tachometer.Get()) gauge->Initialize(cog);
    CarControl* control = car ? car->controlComp : nullptr;
    player = control ? control->GetHandle<CarControl>() : engine::Handle<CarControl>();
    auto* audio = control ? control->gameObject().GetComponent<CarAudioController>() : nullptr;
    carAudioController = audio ? audio->GetHandle<CarAudioController>() : engine::Handle<CarAudioController>();
}

void RaceStartLightsTachometerMinigameController::Update() {
    CarAudioController* audio = carAudioController.Get();
    TachometerMiniController* gauge = tachometer.Get();
    if (audio && gauge) audio->SetTachometerNormalize(gauge->GetArrowNormalize());
}

void RaceStartLightsTachometerMinigameController::StartCountdown() {
    if (auto* lights = raceStartLights.Get()) lights->StartCountdown();
    if (auto* pedal = buttonPedal.Get()) pedal->SetActive(true);
    if (auto* label = labelTapToBegin.Get()) label->SetActive(false);
}

void RaceStartLightsTachometerMinigameController::OnAllGreen() {
    // Green can still arrive after a restart has closed the dialog; it must not set `Go` then.
    if (!IsOpened()) return;
    // Whatever runs inside this call still sees `startSlipTime` without the gauge's share.
    if (RaceController* race = RaceController::Instance()) race->SetRacePhase(RacePhase::Go);
    TachometerMiniController* gauge = tachometer.Get();
    const float slip = gauge ? gauge->GetAdditionalSlipTime() : 0;
    // Added to what the car already has: 0.4 on the car and 0.15 from the gauge give 0.55.
    if (CarControl* car = player.Get()) car->startSlipTime += slip;
    EventManager::DispatchEvent(RaceHudPanel::kStartLightsGo);
    // Past this point only the local `slip` is needed, so the log line does not depend on the
    // dialog or its gauge outliving the close.
    Close(true);
    char text[32];
    std::snprintf(text, sizeof text, "%g", slip);
    engine::Log::Info(std::string(kSlipLog) + text);
}

void RaceStartLightsTachometerMinigameController::OnRacePhaseChanged(Events::Event& e) {
    // The cast is unchecked and rests on this handler being bound to `RACE_PHASE_CHANGED` alone.
    if (static_cast<RacePhaseChangedEvent&>(e).Phase == RacePhase::StartAnimation) Close(false);
}
