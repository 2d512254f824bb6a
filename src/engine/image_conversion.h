/** @file image_conversion.h Pictures to and from PNG file bytes. */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/asset.h"

namespace engine::ImageConversion {

/// The picture as PNG bytes (8-bit RGBA); none for a picture without pixels or when the encoder
/// fails.
std::optional<std::string> EncodeToPNG(const Texture2D& texture);
/// The same, with text chunks (keyword to text; keywords of 1 to 79 Latin-1 characters).
std::optional<std::string> EncodeToPNG(const Texture2D& texture, const std::map<std::string, std::string>& text);

/// Pictures larger than this on either side are refused before any pixel is allocated: the
/// largest the game makes and reads back is a car body's vinyl merge of 2048 x 2048 (16 MiB
/// decoded), and bytes from outside (avatars, caches) must not cost more.
inline constexpr int kMaxDecodedSide = 2048;

/// Decodes PNG bytes into the picture's pixels (8-bit RGBA, rows from the top), replacing its
/// size and pixels; the text chunks go to `text` when given. False, the picture untouched, for
/// bytes that are not a whole PNG (a chunk longer than the bytes is refused before libpng
/// allocates it), and (with a warning in the log that names the size) for a picture larger than
/// kMaxDecodedSide.
bool LoadImage(Texture2D& texture, std::string_view bytes, std::map<std::string, std::string>* text = nullptr);

}  // namespace engine::ImageConversion
