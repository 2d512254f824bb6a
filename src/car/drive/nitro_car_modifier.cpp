/** @file nitro_car_modifier.cpp Burning and refilling the tank. */
#include "car/drive/nitro_car_modifier.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_sound.h"
#include "car/drive/nitro_active_event.h"
#include "car/look/car.h"
#include "core/event_dispatcher.h"

namespace {
// Keeps a tank level in seconds that drains while the modifier is enabled and refills otherwise.
// `Update` does both and calls `Stop` once the tank is dry, while `OnStart` and `OnStop` report to
// the car's dispatcher through `Send`. The tank size and refill speeds pass through this filter,
// which turns NaN, infinite and negative values into 0.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

NitroCarModifier::NitroCarModifier(float tankSeconds, float restoreSpeed, Events::EventDispatcher* car)
    : restoreSpeed_(NonNegative(restoreSpeed)), restoreSpeedMax_(NonNegative(restoreSpeed)), car_(car) {
    // The tank is not a time limit for the base clock: a burn is ended by the tank running dry.
    duration = NonNegative(tankSeconds);
    ticksWithCar_ = false;  // the car steps the tank by `Update`
}

float NitroCarModifier::Percents() const { return duration > 0 ? std::clamp(timeLeft_ / duration, 0.0f, 1.0f) : 0; }

void NitroCarModifier::RestorePercents(float fraction) {
    if (!std::isfinite(fraction)) return;
    // With a 4 second tank at 1, a fraction of 0.5 gives 1 + 2 = 3 seconds; a negative fraction
    // drains it, down to 0.
    timeLeft_ = std::clamp(timeLeft_ + fraction * duration, 0.0f, duration);
}

void NitroCarModifier::SetRestoreSpeedMax(float speed) {
    restoreSpeedMax_ = NonNegative(speed);
    restoreSpeed_ = std::min(restoreSpeed_, restoreSpeedMax_);
}

void NitroCarModifier::ResetParams() {
    Stop();
    timeLeft_ = 0;
}

bool NitroCarModifier::OnStart() {
    // Refusing here also covers a tank of 0 seconds, which would otherwise pass the full-tank test
    // below and burn.
    if (timeLeft_ <= 0) return false;
    Send(true, timeLeft_ >= duration);
    if (auto* car = dynamic_cast<Car*>(car_); car && car->gameObject())
        if (ICarSound* sound = ICarSound::Of(*car->gameObject())) sound->PlayNitro();
    return true;
}

void NitroCarModifier::OnStop() { Send(false, false); }

void NitroCarModifier::Update(float seconds) {
    if (Enabled()) {
        timeLeft_ = std::max(0.0f, timeLeft_ - seconds);
        if (timeLeft_ <= 0) Stop();
    } else {
        timeLeft_ = std::min(duration, timeLeft_ + restoreSpeed_ * seconds);
    }
}

void NitroCarModifier::Send(bool active, bool super) {
    if (!car_) return;
    NitroActiveEvent e(active, super);
    car_->Dispatch(e);
}
