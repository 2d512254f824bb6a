/** @file car_number.h The number plate: its text from the record and its picture. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"

namespace CarNumber {

inline constexpr const char* kDefaultText = "QU1LL-M3RE";
inline constexpr std::size_t kMaxLength = 10;
inline constexpr int kPlateWidth = 256;
inline constexpr int kPlateHeight = 64;

/// The plate text of a nickname: the default when empty, upper-cased, every match of the
/// constant "carNumberRegex" removed, cut to kMaxLength characters. Without a usable pattern
/// everything but A-Z, 0-9 and "-" is removed (logged once).
std::string PlateText(const std::optional<std::string>& nickname);
/// The same with the pattern given (none: the fallback filter).
std::string PlateText(const std::optional<std::string>& nickname, const std::optional<std::string>& pattern);

/// The text with every match of the pattern removed, nothing else changed; without a usable
/// pattern (none, empty or not compiling) everything but A-Z, 0-9 and "-" is removed (logged once).
std::string RemoveMatches(const std::string& text, const std::optional<std::string>& pattern);

/// The plate picture: dark letters centred on a light plate.
std::shared_ptr<engine::Texture2D> Draw(const std::string& text);

}  // namespace CarNumber
