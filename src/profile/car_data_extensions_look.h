/** @file car_data_extensions_look.h The look of one car record: its copy, its digest and its plate text. */
#pragma once

#include <string>

#include "profile/car_data.h"

namespace CarDataExtensions {

/// The target takes the source's model, body parts, vinyls, materials and stance (as copies of
/// its own), then drops every body part whose type is not a known part type.
void CopyVisuals(DataModel::CarData& target, const DataModel::CarData& source);
/// A digest of the look and the plate text (MD5 of their JSON texts joined in order): two looks
/// are the same exactly when their digests are.
std::string GetVisualsMD5Hash(const DataModel::CarData& car);
/// Whether a part type is one of the defined values (a save may hold any number).
bool IsKnownPartType(DataModel::ExternalPartType type);

/// Keeps the Latin consonants B C D F G H J K L M N P Q R S T W X Z (either case) and digits of
/// the nickname, in order, at most 9 of them; no nickname becomes the empty text.
void FixNickname(DataModel::CarData& car);

}  // namespace CarDataExtensions
