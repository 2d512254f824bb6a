/** @file core.h The maker's client library: its hidden scene object, debug switch and version. */
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace Wendra {

/// The component of the library's scene object that runs its network routines.
class NetworkComponent : public engine::Component {};

namespace Core {

void EnableDebug(bool on);
bool IsDebug();
std::string Version();
/// The persistent object "WENDRA", created when missing.
engine::GameObject& Instance();
/// A debug line of the library: written only while debug is on.
void Log(std::string_view text);
void Warning(std::string_view text);

/// Host names of the maker's statistics and promotion services (settings of the build; tests
/// point them at a listener of their own). Empty: posts answer "no host".
std::string& StatisticsHost();
std::string& PromotionHost();

}  // namespace Core
}  // namespace Wendra
