/** @file card_booster_container.cpp Filling the booster card and its once-a-second timer. */
#include "garage/cards/card_booster_container.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/time_utils.h"
#include "economy/boosters_utils.h"
#include "garage/cards/card_fields.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

using namespace CardFields;

namespace {

// Fills the booster card in two passes: pictures and total duration come from the configuration,
// then the active or passive state comes from the profile. Both UpdateWith forms lead to
// UpdateStatic followed by UpdateDynamic, and the BOOSTER_REFRESHED event repeats that pair. While
// the component is enabled, a repeating call to UpdateTimer rewrites the time left and removes a
// booster that has run out. These steps share the two config pointers and isActive.
Utils::TimeUtils::TimeUnitNames Units() {
    return {LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
            LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
}

// The result points into the profile's Boosters list, so it is looked up anew for each use and
// must not be kept across a change to that list.
const DataModel::BoosterData* Held(const std::string& id) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    for (const auto& b : user->UserProfileData->Boosters)
        if (b.Id.value_or("") == id) return &b;
    return nullptr;
}

}  // namespace

void CardBoosterContainer::UpdateWith(const ResourceConfig& _resConfig) {
    resourceConfig = Resource(_resConfig.id);
    // The configuration's own row is preferred. The caller's row is the fallback, and since its
    // address is kept it must then outlive the card.
    if (!resourceConfig) resourceConfig = &_resConfig;
    // Cleared first, so that an id without a booster row does not keep the previous booster's
    // duration; the card then shows as passive.
    config = nullptr;
    if (const auto& c = GlobalData::Configurations)
        for (const auto& row : c->Boosters)
            if (row.id == _resConfig.id) {
                config = &row;
                break;
            }
    UpdateStatic();
    UpdateDynamic();
}

void CardBoosterContainer::UpdateWith(const std::string& _id) {
    if (const ResourceConfig* res = Resource(_id)) UpdateWith(*res);
}

void CardBoosterContainer::UpdateStatic() {
    if (config) SetText(durationText, Utils::TimeUtils::ToLowString(TimeSpan::FromSeconds(config->duration), Units()));
    if (resourceConfig) {
        SetSprite(ImageBackgroundField, resourceConfig->imageBackground);
        SetSprite(ImageIconField, resourceConfig->image);
        SetSprite(ImageTypeField, resourceConfig->imageType);
    }
}

void CardBoosterContainer::UpdateDynamic() {
    isActive = config && Held(config->id);
    Show(ActiveField, isActive);
    Show(PassiveField, !isActive);
    UpdateTimer();
}

void CardBoosterContainer::UpdateTimer() {
    if (!isActive || !config) return;
    const auto* held = Held(config->id);
    if (!held) return;
    // Start plus duration minus now, in UTC: started at 10:00 with a duration of 3600, the booster
    // has 15 minutes left at 10:45. At exactly 11:00 the result is zero and is still shown, as
    // only a negative value ends it.
    const TimeSpan remaining =
        held->Started.ToUniversalTime() + TimeSpan::FromSeconds(config->duration) - GameDateTime::UtcNow();
    if (remaining.Ticks < 0) {
        BoostersUtils::DeleteBooster(config->id);
        // Looks the booster up again instead of using held, which pointed into the list that the
        // removal changes.
        UpdateDynamic();
        return;
    }
    SetText(TimerField, Utils::TimeUtils::ToLowString(remaining, Units()));
}

void CardBoosterContainer::OnEnable() {
    EventManager::AddEventListener("BOOSTER_REFRESHED", Events::EventHandler::Bind(this, &CardBoosterContainer::OnBoosterRefreshed));
    // Fills the text at once, since the first repeat comes only after a second.
    UpdateTimer();
    Extensions::InvokeRepeating(*this, &CardBoosterContainer::UpdateTimer, 1.0f, 1.0f);
}

void CardBoosterContainer::OnDisable() {
    EventManager::RemoveEventListener("BOOSTER_REFRESHED",
                                      Events::EventHandler::Bind(this, &CardBoosterContainer::OnBoosterRefreshed));
    Extensions::CancelInvoke(*this, &CardBoosterContainer::UpdateTimer);
}

void CardBoosterContainer::OnBoosterRefreshed(Events::Event&) {
    UpdateStatic();
    UpdateDynamic();
}

void CardBoosterContainer::ChangeBottomPanelVisibility(bool _state) { Show(BottomPanelField, _state); }
void CardBoosterContainer::ChangeTopPanelVisibility(bool _state) { Show(TopPanelField, _state); }
bool CardBoosterContainer::IsActiveVisible() const { return IsShown(ActiveField); }
bool CardBoosterContainer::IsPassiveVisible() const { return IsShown(PassiveField); }
