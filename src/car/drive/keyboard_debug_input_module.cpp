/** @file keyboard_debug_input_module.cpp Keypad presses to steering and flags. */
#include "car/drive/keyboard_debug_input_module.h"

#include "engine/input.h"

using engine::Input;
using engine::KeyCode;

// Takes up a key that is already down, whose press `Update` would not see. With both held, 6 wins
// because it is checked last; with neither, `steering` keeps its value.
void KeyboardDebugInputModule::Reset() {
    if (Input::GetKey(KeyCode::Keypad4)) steering = -1;
    if (Input::GetKey(KeyCode::Keypad6)) steering = 1;
}

// `Update` reacts to presses and releases only, so a key still held stays without effect until it
// is pressed again.
void KeyboardDebugInputModule::IgnoreSteering() { steering = 0; }

void KeyboardDebugInputModule::Update() {
    if (Input::GetKeyDown(KeyCode::Keypad1)) isDriftLeft = true;
    if (Input::GetKeyDown(KeyCode::Keypad3)) isDriftRight = true;
    if (Input::GetKeyDown(KeyCode::Keypad4)) steering = -1;
    if (Input::GetKeyUp(KeyCode::Keypad4)) steering = 0;
    if (Input::GetKeyDown(KeyCode::Keypad6)) steering = 1;
    if (Input::GetKeyUp(KeyCode::Keypad6)) steering = 0;
    if (Input::GetKeyDown(KeyCode::Keypad8)) isNitro = true;
}
