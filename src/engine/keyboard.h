/** @file keyboard.h Whether keys reach the game as they are pressed. */
#pragma once

namespace engine {

/// A keyboard (or a terminal in raw mode) sends keys as they are pressed; the platform says so.
bool KeyboardPresent();
void SetKeyboardPresent(bool present);

}  // namespace engine
