/** @file configuration_sprite_names.h The pictures a configuration names. */
#pragma once

#include <functional>
#include <set>
#include <string>

class Configurations;

namespace ConfigurationSpriteNames {

/// Every name below "Sprites/" that a picture field of the configuration's tables holds (an
/// empty field gives the empty name).
std::set<std::string, std::less<>> Of(const Configurations& configuration);

}  // namespace ConfigurationSpriteNames
