/** @file change_time_zone_controller.cpp Preselecting, applying and describing the player's time zone. */
#include "services/change_time_zone_controller.h"

#include <algorithm>
#include <charconv>

#include "core/console.h"
#include "core/utils/string_utils.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "state/localization_manager.h"

// Lets the player pick a whole-hour offset from a list of texts and writes it to the profile. One
// text parser serves both ends: on opening it finds the option that matches the current offset,
// and on applying it turns the chosen option back into hours. A shared context carries the
// description and the chosen text to the screen, and a separate alert tells the date of the last
// change.
std::optional<int> ChangeTimeZoneController::ReadHours(const std::string& text) {
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so "+3" has to become "3" first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int hours = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), hours);
    // The whole text must be used up: "5:30" parses as 5 but stops at the colon, so it yields
    // none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return hours;
}

void ChangeTimeZoneController::Awake() {
    if (auto* holder = engine::ui::FindDataContext(gameObject())) context = holder->GetViewModelAs<ChangeTimeZoneContext>();
    // Guarantees a context for the later writes when the scene supplies none of this type.
    if (!context) context = std::make_shared<ChangeTimeZoneContext>();
    context->Description =
        LocalizationManager::Get("change_gmt_description", {std::to_string(GlobalSettings::CHANGE_TIME_ZONE_INTERVAL)});
    // Whole hours toward zero: -3:30 counts as -3.
    const long long hours = GameDateTime::GMToffset().Ticks / TimeSpan::TicksPerHour;
    // The first match wins. With options "-1", "0", "+1" and an offset of one hour, the index
    // becomes 2; without a match the earlier index stays.
    for (std::size_t i = 0; i < dropdown.options.size(); ++i)
        if (ReadHours(dropdown.options[i]) == hours) {
            dropdown.value = static_cast<int>(i);
            break;
        }
    ShowSelected();
}

void ChangeTimeZoneController::ShowSelected() {
    const auto& options = dropdown.options;
    if (dropdown.value >= 0 && static_cast<std::size_t>(dropdown.value) < options.size())
        context->Selected = options[static_cast<std::size_t>(dropdown.value)];
}

void ChangeTimeZoneController::Step(int by) {
    // An empty list would give the clamp below an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (dropdown.options.empty()) return;
    dropdown.value = std::clamp(dropdown.value + by, 0, static_cast<int>(dropdown.options.size()) - 1);
    ShowSelected();
}

void ChangeTimeZoneController::OnApplyGMTBtnHandler() {
    const auto& options = dropdown.options;
    const bool inList = dropdown.value >= 0 && static_cast<std::size_t>(dropdown.value) < options.size();
    const std::optional<int> hours = inList ? ReadHours(options[static_cast<std::size_t>(dropdown.value)]) : std::nullopt;
    if (!hours || *hours < kMinOffsetHours || *hours > kMaxOffsetHours) {
        Console::Warning("[ChangeTimeZoneController] the chosen time zone is not an offset of -12 to +14 hours: \"" +
                         (inList ? options[static_cast<std::size_t>(dropdown.value)] : std::string()) + "\"");
        return;
    }
    // Without a loaded profile nothing is stored, yet the dialog still closes as applied.
    if (DataModel::ProfileData* profile = GlobalData::Profile())
        profile->UtcOffset = TimeSpan::FromHours(*hours);
    Close(true);
}

void ChangeTimeZoneAlertController::Awake() {
    // Stays empty when no profile is loaded; the alert text is then filled with an empty date.
    std::string date;
    if (DataModel::ProfileData* profile = GlobalData::Profile()) {
        const DateTime::Parts p = profile->UtcOffsetUpdated.ToParts();
        auto two = [](int v) { return StringUtils::Prefixed(v < 10 ? "0" : "", std::to_string(v)); };
        date = two(p.month) + "/" + two(p.day) + "/" + std::to_string(p.year);
    }
    if (engine::ui::Text* text = message.Get())
        text->text = LocalizationManager::Get(
            "change_gmt_alert", {std::to_string(GlobalSettings::CHANGE_TIME_ZONE_INTERVAL), date});
}
