/** @file server_address.h Where the game server is: command line, environment, or the settings file. */
#pragma once

#include <optional>
#include <string>

/// The address is looked up in this order: the command-line option `--server URL`, the
/// environment variable NIGHTLANE_SERVER, the "ServerUrl" entry of the engine's settings file.
/// None set means the game runs offline.
namespace ServerAddress {

inline constexpr const char* kEnvironmentVariable = "NIGHTLANE_SERVER";
inline constexpr const char* kSettingKey = "ServerUrl";

/// For the command-line parser on meeting `--server URL`: false, with a one-line reason, for
/// an address that is not ws://... or wss://...
bool SetCommandLineValue(const std::string& url, std::string& error);
/// Forgets the command-line value (tests).
void ClearCommandLineValue();

/// The address in force, or none.
std::optional<std::string> Get();

}  // namespace ServerAddress
