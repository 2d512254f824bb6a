/** @file input_line.h Typed lines that hold keys, touch the screen and tilt the device. */
#pragma once

#include <string>

/// "key NAME down|up", "touch ID X Y", "untouch ID", "tilt X" (the sideways acceleration in g,
/// -1 to 1), "swipe left|right|up|down" (a finger swipe of `kSwipePixels` that way, told at once).
/// The others act on the engine's input from the next frame on.
namespace InputLine {

inline constexpr const char* kHint =
    "Input lines: key NAME down|up (NAME: Left, Right, Up, Down, Space, A, C, D, E, Q, S, W, LeftShift, Backspace, "
    "Keypad1 to Keypad9), touch ID X Y, untouch ID, tilt X (-1 to 1), swipe left|right|up|down, hold N and "
    "release [N] (a button), set NAME VALUE (a slider) and set NAME X Y (a box slider, 0 to 1).";

inline constexpr float kSwipePixels = 200;

enum class Result { NotInput, Applied, Bad };

/// Applies the line when it is one of the forms above; `Bad` (with `why`) when it starts like
/// one but its key or numbers do not read.
Result Apply(const std::string& line, std::string& why);

}  // namespace InputLine
