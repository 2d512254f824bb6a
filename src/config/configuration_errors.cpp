/** @file configuration_errors.cpp Configuration errors reach the player as game error events. */
#include "config/configuration_errors.h"

#include <string>

#include "core/event_manager.h"
#include "state/game_error_event.h"
#include "state/localization_manager.h"

namespace ConfigurationErrors {

// The technical text names the entry even where the message has no text to show it in.
void ReportNotFound(std::string_view what) {
    GameErrorEvent error(LocalizationManager::Get("error_config_not_found", {std::string(what)}),
                         "[ConfigurationsUtils] error_config_not_found: " + std::string(what));
    EventManager::DispatchEvent(error);
}

void ReportInvalidPrize(std::string_view text, std::string_view why) {
    std::string tech = "[ConfigurationsUtils] Invalid prize description: " + std::string(text);
    if (!why.empty()) tech += " (" + std::string(why) + ")";
    GameErrorEvent error(LocalizationManager::Get("Invalid prize description: " + std::string(text)), tech);
    EventManager::DispatchEvent(error);
}

}  // namespace ConfigurationErrors
