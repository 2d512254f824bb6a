/** @file car_item_elements.cpp The tile's frames, press and promotion count-down. */
#include "garage/screens/car_item_elements.h"

#include <cmath>
#include <cstdint>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/extensions.h"
#include "core/time_span.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Applies a car's state to whichever tile elements the template provides and runs the promotion
// count-down. Setters store their value before touching an element, so the getters answer even
// when the element is absent. SetPromo schedules UpdatePromoTimer, which ends its own repetition
// once the time is over.
std::vector<engine::ui::Image*> Raw(const std::vector<engine::Handle<engine::ui::Image>>& images) {
    std::vector<engine::ui::Image*> out;
    out.reserve(images.size());
    for (const auto& image : images) out.push_back(image.Get());
    return out;
}

}  // namespace

void CarItemElements::Model(const std::string& model) {
    // Stored before the early return, so the model is known without a label or configuration. A
    // model missing from the configuration leaves the old text in place.
    model_ = model;
    auto* text = nameText.Get();
    const auto& config = GlobalData::Configurations;
    if (!text || !config) return;
    if (const auto it = config->Cars_dic.find(model); it != config->Cars_dic.end()) text->text = LocalizationManager::Get(it->second->blueprintId);
}

void CarItemElements::IsSelected(bool value) {
    isSelected = value;
    if (auto* frame = selectedFrame.Get()) frame->SetActive(value);
}

void CarItemElements::IsActiveCar(bool value) {
    isActiveCar = value;
    if (auto* frame = activeCarFrame.Get()) frame->SetActive(value);
}

void CarItemElements::OnClick() {
    if (onClick && carContext) onClick(carContext);
}

std::vector<engine::ui::Image*> CarItemElements::CogBG1() { return Raw(cogBG1); }
std::vector<engine::ui::Image*> CarItemElements::Stars() { return Raw(stars); }

void CarItemElements::SetPromo(bool on) {
    if (auto* marker = promoMarker.Get()) marker->SetActive(on);
    // Cancelling first means that switching on twice leaves one repetition, not two.
    Extensions::CancelInvoke(*this, &CarItemElements::UpdatePromoTimer);
    if (!on) return;
    UpdatePromoTimer();
    // The call above can only cancel a repetition that already exists, so a promotion found to be
    // over must not be scheduled here. Without a marker the repetition starts regardless.
    if (auto* marker = promoMarker.Get(); marker && !marker->activeSelf()) return;  // ran out at once
    Extensions::InvokeRepeating(*this, &CarItemElements::UpdatePromoTimer, 1.0f, 1.0f);
}

void CarItemElements::UpdatePromoTimer() {
    const auto* p = GlobalData::Profile();
    if (!p) return;
    float minutes = ConfigurationsExtensions::GetConstantFloat("promoCarTimeMinutes");
    if (minutes <= 1) minutes = 30;
    // A start at 12:00 with 30 minutes leaves 20 minutes at 12:10. Rounding to whole seconds keeps
    // fractions of a minute: 1.5 becomes 90 seconds.
    const TimeSpan left = p->StartTimePromoCar.ToUniversalTime() +
                          TimeSpan::FromSeconds(static_cast<std::int64_t>(std::llround(minutes * 60))) - GameDateTime::UtcNow();
    if (auto* text = promoTimer.Get()) text->text = Utils::TimeUtils::ToTimerString(left, Utils::TimerFormat::HMS);
    // Exactly zero still counts as running; the marker goes at the first update past the end.
    if (left.Ticks < 0) {
        Extensions::CancelInvoke(*this, &CarItemElements::UpdatePromoTimer);
        if (auto* marker = promoMarker.Get()) marker->SetActive(false);
    }
}

void CarItemElements::OnDestroy() { Extensions::CancelInvoke(*this, &CarItemElements::UpdatePromoTimer); }
