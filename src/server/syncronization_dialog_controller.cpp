/** @file syncronization_dialog_controller.cpp The two summaries of the synchronisation dialog. */
#include "server/syncronization_dialog_controller.h"

#include <algorithm>
#include <array>

#include "core/utils/string_utils.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"

namespace {

// Month names as a date writes them, after the day.
constexpr std::array<const char*, 12> kMonths{"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                              "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string Two(int value) {
    return StringUtils::Prefixed(value < 10 ? "0" : "", std::to_string(value));
}

}  // namespace

std::string SyncronizationDialogController::FormatDate(const DateTime& date) {
    const DateTime::Parts p = date.ToParts();
    // Clamping before the subtraction keeps the index within the twelve names: month 3 gives index
    // 2, "марта", and a month of 0 would give index 0 instead of wrapping to a huge unsigned
    // value.
    const std::size_t month = static_cast<std::size_t>(std::clamp(p.month, 1, 12) - 1);
    // The hour goes in without padding, while day, minute and second pass through Two.
    return Two(p.day) + " " + kMonths[month] + " " + std::to_string(p.year) + " " + std::to_string(p.hour) + ":" +
           Two(p.minute) + ":" + Two(p.second);
}

void SyncronizationDialogController::Initialize(const std::string& serverId, const DateTime& serverDate,
                                                const DateTime& localDate) {
    if (auto* holder = engine::ui::FindDataContext(gameObject()))
        context = holder->GetViewModelAs<SyncronizationDialogContext>();
    // Without a view model there is nowhere to put the summaries, so both texts stay unset.
    if (!context) return;
    // This device's id labels the local side; the server side shows the id passed in.
    const std::string deviceId = engine::Engine::Current().device().deviceUniqueIdentifier;
    context->LeftText = "LOCAL\n" + FormatDate(localDate) + ", deviceId " + deviceId;
    context->RightText = "SERVER\n" + FormatDate(serverDate) + ", deviceId " + serverId;
}
