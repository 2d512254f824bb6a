/** @file input.h Keys of the device (the back key) as the frame loop sees them. */
#pragma once

#include <vector>

namespace engine {

enum class KeyCode { Escape, Return };

/// A finger on the screen, in screen pixels.
struct Touch {
    float x = 0, y = 0;
};

/// A key press lasts one frame: the key reads as down and up during the frame after `Tap`.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// A press and release of the key, seen by the running engine's next frame.
    static void Tap(KeyCode key);

    /// Fingers now on the screen; with multi-touch off, at most the first one.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    /// What the touch screen reports, until the next report (the platform, or a test).
    static void SetTouches(std::vector<Touch> touches);
};

}  // namespace engine
