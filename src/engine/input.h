/** @file input.h Keys of the device (the back key) as the frame loop sees them. */
#pragma once

namespace engine {

enum class KeyCode { Escape, Return };

/// A key press lasts one frame: the key reads as down and up during the frame after `Tap`.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// A press and release of the key, seen by the running engine's next frame.
    static void Tap(KeyCode key);
};

}  // namespace engine
