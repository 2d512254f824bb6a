/** @file keyboard_input_module.cpp Keys to steering and flags. */
#include "car/drive/keyboard_input_module.h"

#include "engine/input.h"

using engine::Input;
using engine::KeyCode;

void KeyboardInputModule::Reset() { Update(); }

void KeyboardInputModule::Update() {
    // Both arrows held cancel out, as two thumbs on a wheel would.
    steering = static_cast<float>(Input::GetKey(KeyCode::RightArrow)) - static_cast<float>(Input::GetKey(KeyCode::LeftArrow));
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::UpArrow)) isNitro = true;
    if (Input::GetKeyDown(KeyCode::A)) isDriftLeft = true;
    if (Input::GetKeyDown(KeyCode::D)) isDriftRight = true;
}
