/** @file tools.h Text utilities of the maker's client library. */
#pragma once

#include <string>
#include <string_view>

namespace Wendra::Tools {

/// The text of the Base64-decoded bytes; empty for text that is not Base64.
std::string Base64Decode(std::string_view text);
/// The API level in the operating-system text ("... API-19 ..." gives 19); 15 when no piece
/// carries "API-", 0 when its number does not parse.
int GetSDKLevel(std::string_view operatingSystem);
int GetSDKLevel();

}  // namespace Wendra::Tools
