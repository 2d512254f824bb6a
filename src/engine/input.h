/** @file input.h Keys, touches and the accelerometer as the frame loop sees them. */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector2.h"
#include "engine/vector3.h"

namespace engine {

enum class KeyCode {
    Escape, Return, Backspace, Space,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, C, D, E, Q, S, W, LeftShift,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
};

/// A key's short name for typed lines ("Left", "Space", "Keypad4"); any letter case reads.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

/// What a finger did in the frame that reads it.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, in screen pixels. The phase and movement are those of the frame that
/// reads them: a report (`SetTouch`) is seen by the next frame, like a key.
struct Touch {
    float x = 0, y = 0;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Movement since the previous frame; zero in the frame the finger came down.
    Vector2 deltaPosition;
};

/// Every change of input is seen from the next frame on: a key set down reads as held from
/// then, and as pressed (`GetKeyDown`) during that one frame; set up, as released during one.
/// A tap is a press and release seen in the same frame.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Some key is held (a tapped one counts during its frame), or a finger is on the screen.
    static bool AnyKey();
    static bool AnyKeyDown();
    /// A press and release of the key, seen by the running engine's next frame.
    static void Tap(KeyCode key);
    /// Holds the key down or lets it go (the platform, a test, a typed line).
    static void SetKey(KeyCode key, bool down);

    /// Fingers now on the screen; with multi-touch off, at most the first one.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    /// What the touch screen reports, until the next report (the platform, or a test).
    static void SetTouches(std::vector<Touch> touches);
    /// Puts the finger down at (x, y), or moves it there when it is already down.
    static void SetTouch(int fingerId, float x, float y);
    /// Lifts the finger; false when it was not down.
    static bool RemoveTouch(int fingerId);
    /// Fingers lifted as this frame sees it, each with the phase `Ended`.
    static std::vector<Touch> EndedTouches();
    /// The two-finger pinch: this frame's change of the distance between the first two touches,
    /// in pixels (positive as they spread); 0 with fewer fingers or when neither moved.
    static float PinchDelta();
    /// The two-finger twist: this frame's change of the angle of the line from the first touch to
    /// the second, in degrees (counter-clockwise on screen positive, within -180 to 180); 0 with
    /// fewer fingers or when neither moved.
    static float TwistDelta();

    /// Mouse axes by name ("Mouse X", "Mouse Y", "Mouse ScrollWheel"): the movement of this
    /// frame, 0 unless set (a test; the terminal has no mouse).
    static float GetAxis(std::string_view name);
    static void SetAxis(const std::string& name, float value);
    /// Mouse buttons by number, 0 the left one.
    static bool GetMouseButton(int button);
    static void SetMouseButton(int button, bool down);

    /// The device's acceleration in g; lying flat it reads (0, 0, -1), tilted right x grows.
    static Vector3 Acceleration();
    static void SetAcceleration(const Vector3& acceleration);

    /// Forgets all input (the engine, as it ends).
    static void Reset();
};

}  // namespace engine
