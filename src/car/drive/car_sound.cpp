/** @file car_sound.cpp The installed maker of race car sound. */
#include "car/drive/car_sound.h"

namespace CarSound {
namespace {
Attach installed = nullptr;
}  // namespace

void SetAttach(Attach attach) { installed = attach; }

void AttachTo(Car& car) {
    if (installed) installed(car);
}
}  // namespace CarSound
