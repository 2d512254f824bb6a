/** @file input.cpp Input state of the running engine, by the frame that sees each change. */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/engine.h"

namespace engine {
namespace {

// Keeps the input state of the running engine and answers queries by comparing frame stamps. Key
// changes are stamped with the frame that will first see them, touch reports with the frame they
// were made in, so both take effect one frame after the call. Axes, mouse buttons and acceleration
// carry no stamp and read at once as last set. Pinch and twist are worked out from the same finger
// reports that give `GetTouch` its movement.
constexpr std::array<std::pair<KeyCode, std::string_view>, 25> kNames{{
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"}, {KeyCode::Backspace, "Backspace"},
    {KeyCode::Space, "Space"}, {KeyCode::LeftArrow, "Left"}, {KeyCode::RightArrow, "Right"},
    {KeyCode::UpArrow, "Up"}, {KeyCode::DownArrow, "Down"}, {KeyCode::A, "A"}, {KeyCode::C, "C"},
    {KeyCode::D, "D"}, {KeyCode::E, "E"}, {KeyCode::Q, "Q"}, {KeyCode::S, "S"}, {KeyCode::W, "W"}, {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::Keypad1, "Keypad1"}, {KeyCode::Keypad2, "Keypad2"}, {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"}, {KeyCode::Keypad5, "Keypad5"}, {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"}, {KeyCode::Keypad8, "Keypad8"}, {KeyCode::Keypad9, "Keypad9"},
}};

// A key pressed in frame 10 gets `changed` 11: frame 10 still reads it as up, frame 11 as newly
// down, later frames as held. A tap is kept apart and leaves `down` alone.
struct KeyState {
    bool down = false;
    std::int64_t changed = -1;  // the first frame that sees the latest change
    std::int64_t tapped = -1;   // the frame that sees a tap
};

// A finger's reports, each the position it had when the frame it was made in ended; the next
// frame sees it. Three are enough to know what any frame now being read saw and the one before.
struct Finger {
    Touch touch;
    struct Report {
        std::int64_t frame;
        Vector2 at;
    };
    // Oldest first, with at most one entry per frame.
    std::vector<Report> reports;

    void Report(std::int64_t frame, Vector2 at) {
        // Several moves within one frame collapse into the last position, so they use up only one
        // of the three places.
        if (!reports.empty() && reports.back().frame == frame) {
            reports.back().at = at;
            return;
        }
        reports.push_back({frame, at});
        // With reports from frames 5, 6 and 7, frame 7 sees report 6 and compares it with report
        // 5.
        if (reports.size() > 3) reports.erase(reports.begin());
    }
    /// Where frame g sees it; none before the frame after it came down.
    std::optional<Vector2> Seen(std::int64_t g) const {
        // Searches from the newest back. A finger that sends no new report keeps its last position
        // and so reads as stationary.
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            if (it->frame < g) return it->at;
        return std::nullopt;
    }
};

struct Lifted {
    Touch touch;
    std::int64_t frame;
};

// Input belongs to the engine that saw it; a new engine starts with none.
struct State {
    // Only compared, to notice that another engine is running.
    const Engine* engine = nullptr;
    std::map<KeyCode, KeyState> keys;
    std::vector<Finger> fingers;
    std::vector<Lifted> lifted;
    // The transparent comparator lets `GetAxis` search by `string_view` without building a string.
    std::map<std::string, float, std::less<>> axes;
    std::set<int> mouseButtons;
    bool multiTouch = false;
    Vector3 acceleration{0, 0, -1};
};
State state;

// Drops all input when the running engine is not the one the state belongs to, including when
// there is none. Read and change the state through this function, or leftovers of an earlier
// engine show up.
State& Current() {
    const Engine* now = Engine::Exists() ? &Engine::Current() : nullptr;
    if (state.engine != now) {
        state = State{};
        state.engine = now;
    }
    return state;
}

std::int64_t Frame() { return Engine::Exists() ? Time::FrameCount() : 0; }

// Null for a key that was never set or tapped; a query adds no entry.
const KeyState* Find(KeyCode key) {
    const State& now = Current();
    auto it = now.keys.find(key);
    return it == now.keys.end() ? nullptr : &it->second;
}

bool Held(const KeyState& k, std::int64_t frame) {
    if (k.tapped == frame) return true;
    // Until the frame that sees a change, the key reads as it was before it.
    return frame >= k.changed ? k.down : !k.down;
}

}  // namespace

// Ignores case, so "space" finds `Space`. The casts matter because `tolower` is undefined for
// negative char values.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const auto& [key, text] : kNames)
        if (text.size() == name.size() &&
            std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return key;
    return std::nullopt;
}

// Empty for a key that is not in the table.
std::string_view KeyName(KeyCode key) {
    for (const auto& [k, text] : kNames)
        if (k == key) return text;
    return {};
}

bool Input::GetKey(KeyCode key) {
    const KeyState* k = Find(key);
    return k && Held(*k, Frame());
}

// A tap makes this and `GetKeyUp` true in the same frame.
bool Input::GetKeyDown(KeyCode key) {
    const KeyState* k = Find(key);
    return k && (k->tapped == Frame() || (k->down && k->changed == Frame()));
}

bool Input::GetKeyUp(KeyCode key) {
    const KeyState* k = Find(key);
    return k && (k->tapped == Frame() || (!k->down && k->changed == Frame()));
}

// A touch counts as a held key here, but not in `AnyKeyDown`.
bool Input::AnyKey() {
    const std::int64_t frame = Frame();
    for (const auto& [key, k] : Current().keys)
        if (Held(k, frame)) return true;
    return TouchCount() > 0;
}

bool Input::AnyKeyDown() {
    for (const auto& [key, k] : Current().keys)
        if (GetKeyDown(key)) return true;
    return false;
}

void Input::Tap(KeyCode key) {
    if (Engine::Exists()) Current().keys[key].tapped = Frame() + 1;
}

void Input::SetKey(KeyCode key, bool down) {
    if (!Engine::Exists()) return;
    KeyState& k = Current().keys[key];
    // Repeating the current state must not renew the stamp, or a held key would count as pressed
    // again.
    if (k.down == down) return;
    k.down = down;
    k.changed = Frame() + 1;
}

// With multi-touch off, further fingers are still tracked but only the first in the list is
// reported.
int Input::TouchCount() {
    const State& now = Current();
    const int count = static_cast<int>(now.fingers.size());
    return now.multiTouch ? count : std::min(count, 1);
}

// An index out of range gives a default touch. The position is the latest reported one, while
// phase and movement come from what this frame and the one before saw.
Touch Input::GetTouch(int index) {
    const State& now = Current();
    if (index < 0 || index >= TouchCount()) return Touch{};
    const Finger& finger = now.fingers[static_cast<std::size_t>(index)];
    Touch touch = finger.touch;
    const std::int64_t g = Frame();
    // A finger put down in frame 10 has no earlier position in frame 11, so it reads as began
    // without movement. From frame 12 on both exist and their difference decides between moved and
    // stationary.
    const auto seen = finger.Seen(g), before = finger.Seen(g - 1);
    if (!seen || !before) {
        touch.phase = TouchPhase::Began;
        touch.deltaPosition = {};
    } else {
        touch.deltaPosition = {seen->x - before->x, seen->y - before->y};
        touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return touch;
}

// A finger lifted in frame 10 is dropped once frame 12 asks. Reading consumes nothing, so several
// callers in a frame get the same list.
std::vector<Touch> Input::EndedTouches() {
    State& now = Current();
    const std::int64_t g = Frame();
    std::erase_if(now.lifted, [g](const Lifted& l) { return l.frame < g - 1; });
    std::vector<Touch> ended;
    for (const Lifted& l : now.lifted) {
        ended.push_back(l.touch);
        ended.back().phase = TouchPhase::Ended;
        ended.back().deltaPosition = {};
    }
    return ended;
}

namespace {

// The first two fingers where this frame saw them and how far each moved in it; none while
// fewer than two touch or neither moved.
struct FingerPair {
    Vector2 a, b, moveA, moveB;
};

// Counts through `TouchCount`, so there is no pair while multi-touch is off.
std::optional<FingerPair> MovingPair() {
    if (Input::TouchCount() < 2) return std::nullopt;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    if (a.deltaPosition == Vector2{} && b.deltaPosition == Vector2{}) return std::nullopt;
    const std::int64_t g = Frame();
    auto seenOrNow = [g](const Finger& f) { return f.Seen(g).value_or(Vector2{f.touch.x, f.touch.y}); };
    const auto& fingers = Current().fingers;
    return FingerPair{seenOrNow(fingers[0]), seenOrNow(fingers[1]), a.deltaPosition, b.deltaPosition};
}

}  // namespace

float Input::PinchDelta() {
    const auto pair = MovingPair();
    if (!pair) return 0;
    const auto& [pa, pb, a, b] = *pair;
    const float now = std::hypot(pa.x - pb.x, pa.y - pb.y);
    // Takes each finger's movement back off to get the earlier distance. Fingers now 100 apart,
    // one having moved 10 outwards, give 100 - 90 = 10; closing in gives a negative value.
    const float before = std::hypot(pa.x - a.x - (pb.x - b.x), pa.y - a.y - (pb.y - b.y));
    return now - before;
}

float Input::TwistDelta() {
    const auto pair = MovingPair();
    if (!pair) return 0;
    const auto& [pa, pb, a, b] = *pair;
    constexpr float kDegrees = 57.29577951308232f;
    const float now = std::atan2(pb.y - pa.y, pb.x - pa.x) * kDegrees;
    const float before = std::atan2(pb.y - b.y - (pa.y - a.y), pb.x - b.x - (pa.x - a.x)) * kDegrees;
    // The line may turn across the half turn between two frames: the change is the short way.
    float d = std::fmod(now - before, 360.0f);
    // From 179 to -179 degrees the difference is -358, which becomes 2. The result lies above -180
    // and up to 180.
    if (d > 180) d -= 360;
    else if (d <= -180) d += 360;
    return d;
}

bool Input::MultiTouchEnabled() { return Current().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { Current().multiTouch = enabled; }

// Replaces the whole set, in the order given. Fingers are matched by id and keep their reports, so
// their movement carries on.
void Input::SetTouches(std::vector<Touch> touches) {
    State& now = Current();
    std::vector<Finger> old = std::move(now.fingers);
    now.fingers.clear();
    for (const Touch& t : touches) {
        auto it = std::find_if(old.begin(), old.end(), [&](const Finger& f) { return f.touch.fingerId == t.fingerId; });
        Finger finger;
        if (it != old.end()) {
            finger = std::move(*it);
            old.erase(it);
        }
        // The caller's phase and movement are dropped; `GetTouch` derives them from the reports.
        finger.touch = Touch{.x = t.x, .y = t.y, .fingerId = t.fingerId, .deltaPosition = {}};
        finger.Report(Frame(), {t.x, t.y});
        now.fingers.push_back(std::move(finger));
    }
    // What was not matched is no longer touching; an empty list lifts every finger.
    for (const Finger& f : old) now.lifted.push_back({f.touch, Frame()});
}

// Moves or adds one finger and leaves the others, unlike `SetTouches`.
void Input::SetTouch(int fingerId, float x, float y) {
    auto& fingers = Current().fingers;
    auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.touch.fingerId == fingerId; });
    if (it == fingers.end()) {
        fingers.push_back({});
        // `push_back` may have invalidated the iterator, so it is taken anew.
        it = std::prev(fingers.end());
        it->touch.fingerId = fingerId;
    }
    it->touch.x = x;
    it->touch.y = y;
    it->Report(Frame(), {x, y});
}

// False for an unknown finger. The fingers behind the removed one move down an index, so keep hold
// of a finger by its id.
bool Input::RemoveTouch(int fingerId) {
    State& now = Current();
    auto it = std::find_if(now.fingers.begin(), now.fingers.end(),
                           [&](const Finger& f) { return f.touch.fingerId == fingerId; });
    if (it == now.fingers.end()) return false;
    now.lifted.push_back({it->touch, Frame()});
    now.fingers.erase(it);
    return true;
}

Vector3 Input::Acceleration() { return Current().acceleration; }

void Input::SetAcceleration(const Vector3& acceleration) { Current().acceleration = acceleration; }

// An axis that was never set reads 0 and is not added.
float Input::GetAxis(std::string_view name) {
    const auto& axes = Current().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

void Input::SetAxis(const std::string& name, float value) { Current().axes[name] = value; }

bool Input::GetMouseButton(int button) { return Current().mouseButtons.contains(button); }

void Input::SetMouseButton(int button, bool down) {
    if (down)
        Current().mouseButtons.insert(button);
    else
        Current().mouseButtons.erase(button);
}

// Clears the engine pointer too, so the next access binds the state to the running engine again.
void Input::Reset() { state = State{}; }

}  // namespace engine
