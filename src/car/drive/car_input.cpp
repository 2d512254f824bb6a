/** @file car_input.cpp Choosing the module, following the lock, playing and recording actions. */
#include "car/drive/car_input.h"

#include "car/drive/joystick_input_module.h"
#include "car/drive/keyboard_input_module.h"
#include "car/drive/race_action_record_event.h"
#include "car/drive/race_buttons_input_module.h"
#include "car/drive/set_active_input_event.h"
#include "car/drive/tilt_input_module.h"
#include "car/drive/touch_input_module.h"
#include "core/event_manager.h"
#include "engine/asset.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

// Never returns null: the keyboard modes, and a value outside the enum, leave the switch and get
// the keyboard module at the end.
std::unique_ptr<CarInputModule> MakeModule(CarInputMode mode) {
    // The race HUD carries the driving buttons whatever the mode, so every mode answers them: the
    // buttons steer only where the mode's own steering is by finger or key.
    switch (mode) {
        case CarInputMode::AccelSteer_SwipeOneND:
        case CarInputMode::AccelSteer_ButtonsND:
            return std::make_unique<RaceButtonsInputModule<TiltInputModule>>(false, 2.5f, 0.05f);
        case CarInputMode::TouchFull:
        case CarInputMode::TouchSteer_SwipeOneND:
        case CarInputMode::ButtonsFull2:
        case CarInputMode::ButtonsFull:
            // Where the panel's buttons are not held, the screen halves still steer.
            return std::make_unique<RaceButtonsInputModule<TouchInputModule>>(true);
        case CarInputMode::JoystickSteer_SwipeOneND:
        case CarInputMode::JoystickSteer_ButtonsND:
            return std::make_unique<RaceButtonsInputModule<JoystickInputModule>>(false);
        case CarInputMode::Keyboard:
        case CarInputMode::Gamepad:
            break;
    }
    return std::make_unique<RaceButtonsInputModule<KeyboardInputModule>>(true);
}

}  // namespace

void CarInput::Awake() {
    active_ = startsActive;
    ReadSettings();
}

void CarInput::OnEnable() {
    EventManager::AddEventListener(SetActiveInputEvent::ID, Events::EventHandler::Bind(this, &CarInput::OnSetActiveInput));
    EventManager::AddEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &CarInput::OnSettingsChanged));
}

// Undoes the two registrations of OnEnable with the same IDs and methods; a listener added there
// needs its removal here, or events would still reach a disabled component.
void CarInput::OnDisable() {
    EventManager::RemoveEventListener(SetActiveInputEvent::ID, Events::EventHandler::Bind(this, &CarInput::OnSetActiveInput));
    EventManager::RemoveEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &CarInput::OnSettingsChanged));
}

void CarInput::OnSetActiveInput(SetActiveInputEvent& e) {
    // An input that starts active (the donuts car's) has nothing that would ever unlock it.
    if (!startsActive && !replayOnly) active_ = e.Active;
}

void CarInput::OnSettingsChanged(Events::Event&) { ReadSettings(); }

// Runs from Awake and on each settings change. Without settings the keyboard mode is chosen.
void CarInput::ReadSettings() {
    const auto settings = GlobalData::GameSettings;
    SetMode(settings ? settings->InputMode : CarInputMode::Keyboard);
    // Applied even when the mode stayed the same, so a new sensitivity reaches the module in use.
    // The cast gives null for a module of another kind, or for none.
    if (auto* tilt = dynamic_cast<TiltInputModule*>(module_); tilt && settings)
        tilt->SetSensitivity(settings->AccelerometerInputSensivity, settings->AccelerometerInputUNullZone);
}

// Takes ownership and pins the module: SetMode returns early while fixed_ is set, so later
// settings changes cannot replace it. Passing null unpins it and leaves no module until the next
// SetMode.
void CarInput::UseModule(std::unique_ptr<CarInputModule> module) {
    fixed_ = std::move(module);
    module_ = fixed_.get();
    if (module_) module_->Reset();
}

void CarInput::SetMode(CarInputMode mode) {
    if (fixed_) return;
    // One module is made per mode on first use and kept, so switching back finds the same object;
    // module_ only points into the slot, which owns it.
    auto& slot = modules_[mode];
    if (!slot) slot = MakeModule(mode);
    // Compared before module_ is overwritten. A settings change that keeps the mode therefore does
    // not reset the module in the middle of driving.
    const bool changed = module_ != slot.get();
    mode_ = mode;
    module_ = slot.get();
    if (changed) module_->Reset();
}

// On failure the replay loaded before, if there was one, stays in place.
bool CarInput::LoadReplay(const std::string& resourcePath) {
    auto text = engine::Engine::Current().resources().Load<engine::TextAsset>(resourcePath);
    if (!text) {
        engine::Log::Error("[CarInput] Replay '" + resourcePath + "' is not among the resources; the car drives without it.");
        return false;
    }
    replay_.Load(RaceReplayFile::Parse(text->text, resourcePath));
    return true;
}

void CarInput::Update() { UpdateInput(); }

void CarInput::UpdateInput() {
    if (!active_) {
        // Actions due together are applied in order, so SteerLeft followed by SteerNone ends at 0.
        // Steering keeps its value between actions.
        for (CarAction action : replay_.Advance(progress)) Play(action);
        return;
    }
    if (!module_) return;
    module_->Update();
    // Steering is overwritten on every update, while nitro and drift below are latched: they are
    // only raised here, and the module's own flags are cleared so that one press counts once.
    steering = module_->steering;
    if (module_->isNitro) {
        isNitro = true;
        module_->isNitro = false;
        Record(CarAction::Nitro);
    }
    isDriftLeft = isDriftLeft || module_->isDriftLeft;
    isDriftRight = isDriftRight || module_->isDriftRight;
    module_->isDriftLeft = module_->isDriftRight = false;

    const auto sign = [](float v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    // Only a change of sign is recorded: going from 0.2 to 0.9 records nothing, from 0.2 to -0.1
    // records SteerLeft. A replay therefore steers at full -1 or 1, whatever the strength was.
    if (sign(steering) != sign(lastSteering_))
        Record(steering < 0 ? CarAction::SteerLeft : steering > 0 ? CarAction::SteerRight : CarAction::SteerNone);
    if (isDriftLeft && !lastDriftLeft_) Record(CarAction::DriftLeft);
    if (isDriftRight && !lastDriftRight_) Record(CarAction::DriftRight);
    // Recorded once, when the last raised side drops. Going straight from left to right records
    // DriftRight alone.
    if ((lastDriftLeft_ || lastDriftRight_) && !isDriftLeft && !isDriftRight) Record(CarAction::DriftStop);
    // Stored after all comparisons, and also while recording is off, so switching it on mid-turn
    // does not record the steering already held.
    lastSteering_ = steering;
    lastDriftLeft_ = isDriftLeft;
    lastDriftRight_ = isDriftRight;
}

// Sets the same outputs a module would, without recording them again. A drift action leaves the
// other side's flag as it is; only DriftStop lowers both.
void CarInput::Play(CarAction action) {
    switch (action) {
        case CarAction::SteerLeft: steering = -1; break;
        case CarAction::SteerRight: steering = 1; break;
        case CarAction::SteerNone: steering = 0; break;
        case CarAction::Nitro: isNitro = true; break;
        case CarAction::DriftLeft: isDriftLeft = true; break;
        case CarAction::DriftRight: isDriftRight = true; break;
        case CarAction::DriftStop: isDriftLeft = isDriftRight = false; break;
    }
}

void CarInput::Record(CarAction action) {
    if (!recordActions) return;
    // Stamped with progress, the same value that drives the replay's Advance, so playback follows
    // the position in the race rather than the clock.
    RaceActionRecordEvent e({action, progress});
    EventManager::DispatchEvent(e);
}
