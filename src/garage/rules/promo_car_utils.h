/** @file promo_car_utils.h The promo car timer. */
#pragma once

#include <string>

namespace PromoCarUtils {

/// Restarts the promo period when it has run out or no promo car is set (there never is one),
/// announcing "PROMO_CAR_CHANGED" and "SAVE_GAME"; the seconds until the next check.
float ChechUpdatePromoCar();
/// No model is ever chosen.
std::string GetNewPromoCar();

}  // namespace PromoCarUtils
