/** @file configuration_errors.cpp Configuration errors go to the in-game log. */
#include "config/configuration_errors.h"

#include <string>

#include "app/console.h"

namespace ConfigurationErrors {

void ReportNotFound(std::string_view what) {
    Console::Error("[ConfigurationsUtils] error_config_not_found: " + std::string(what));
}

void ReportInvalidPrize(std::string_view text, std::string_view why) {
    std::string line = "[ConfigurationsUtils] Invalid prize description: " + std::string(text);
    if (!why.empty()) line += " (" + std::string(why) + ")";
    Console::Error(line);
}

}  // namespace ConfigurationErrors
