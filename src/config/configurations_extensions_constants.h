/** @file configurations_extensions_constants.h Typed reads of the named constants of the configuration in use. */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ConfigurationsExtensions {

/// Every getter reads `GlobalData::Configurations`; a key that is absent (or no configuration)
/// logs "Configuration constant not found: " and the key, then gives the getter's default.
std::optional<std::string> GetConstantConfiguration(std::string_view key);
/// 1 when absent; a value that is not an integer logs an error and also gives 1.
int GetConstantInt(std::string_view key);
/// 1 when absent; 0 when the value does not parse.
float GetConstantFloat(std::string_view key);
/// True or false in any letter case, blanks around allowed; anything else is false.
bool GetConstantBool(std::string_view key, bool defaultValue);
/// The trimmed value split at every comma; parts are kept as they are, empty ones too.
std::vector<std::string> GetConstantArray(std::string_view key);
/// `GetConstantArray` with each part read as a number (0 when it does not parse).
std::vector<float> GetConstantArrayFloat(std::string_view key);
/// The contains-test for optional keys; logs nothing.
bool HasConstant(std::string_view key);

}  // namespace ConfigurationsExtensions
