/** @file promo_car_utils.cpp The promo car timer. */
#include "garage/rules/promo_car_utils.h"

#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace PromoCarUtils {

// Measures the promo period from the start time stored in the profile and renews it when it has
// run out or no promo car is set. The new values are stored before the events go out, so handlers
// see them, and the change is announced ahead of the save.
float ChechUpdatePromoCar() {
    const auto& user = GlobalData::UserProfile;
    const float minutes = ConfigurationsExtensions::GetConstantFloat("promoCarTimeMinutes");
    // A setting of 2 gives 120 seconds; 1 or less falls back to 1800.
    const float period = minutes > 1 ? minutes * 60 : 1800.0f;
    if (!user || !user->UserProfileData) return period;
    auto& data = *user->UserProfileData;
    const DateTime now = GameDateTime::UtcNow();
    const float left = period - static_cast<float>(static_cast<double>((now - data.StartTimePromoCar.ToUniversalTime()).Ticks) /
                                                   TimeSpan::TicksPerSecond);
    if (left <= 0 || !data.PromoCar || data.PromoCar->empty()) {
        data.PromoCar = GetNewPromoCar();
        data.StartTimePromoCar = now;
        EventManager::DispatchEvent("PROMO_CAR_CHANGED");
        EventManager::DispatchEvent("SAVE_GAME");
    }
    return left > 0 ? left : period;
}

std::string GetNewPromoCar() { return {}; }

}  // namespace PromoCarUtils
