/** @file ui_tree_picture.h The terminal's drawing of the UI tree as the picture cameras render. */
#pragma once

#include <string>

#include "engine/camera.h"

/// Nothing is drawn on this machine, so a camera that sees the UI layer renders the text the
/// terminal front end prints: light monospaced lines on a dark panel. A camera that sees no UI,
/// or a UI with nothing in it, leaves its target as it was cleared.
namespace UiTreePicture {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
inline constexpr int kFontPixels = 16;
inline constexpr int kMargin = 8;

/// Makes this the renderer of every camera.
void Install();
/// Draws the lines into the target; false when the font cannot be read (the target then holds
/// the panel only).
bool Draw(const std::string& text, engine::RenderTexture& target);

}  // namespace UiTreePicture
