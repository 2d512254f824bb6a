/** @file image_conversion.h Pictures to image file bytes. */
#pragma once

#include <optional>
#include <string>

#include "engine/asset.h"

namespace engine::ImageConversion {

/// The picture as PNG bytes (8-bit RGBA); none for a picture without pixels or when the encoder
/// fails.
std::optional<std::string> EncodeToPNG(const Texture2D& texture);

}  // namespace engine::ImageConversion
