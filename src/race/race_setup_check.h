/** @file race_setup_check.h Whether a race record can be set up: what the record reader cannot know alone. */
#pragma once

#include <optional>
#include <string>

struct RaceData;

namespace RaceSetupCheck {

/// The first fault that would keep the race from being set up, as "{record}: {field}: {what}
/// (value ...)"; none when it can run. Checked against the configuration in use and, while an
/// engine runs, the track files of the built-in resources; before any car is built.
std::optional<std::string> Check(const RaceData& race, const std::string& recordName);

}  // namespace RaceSetupCheck
