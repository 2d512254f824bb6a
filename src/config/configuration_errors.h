/** @file configuration_errors.h How the configuration queries report, to the player, an entry the configuration lacks. */
#pragma once

#include <string_view>

namespace ConfigurationErrors {

/// A configuration entry that a query needed is missing ("error_config_not_found" with one argument).
void ReportNotFound(std::string_view what);
/// A prize text that fits no resource-string form ("Invalid prize description: " and the text).
void ReportInvalidPrize(std::string_view text, std::string_view why = {});

}  // namespace ConfigurationErrors
