/** @file input.cpp Input state of the running engine, by the frame that sees each change. */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr std::array<std::pair<KeyCode, std::string_view>, 23> kNames{{
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"}, {KeyCode::Backspace, "Backspace"},
    {KeyCode::Space, "Space"}, {KeyCode::LeftArrow, "Left"}, {KeyCode::RightArrow, "Right"},
    {KeyCode::UpArrow, "Up"}, {KeyCode::DownArrow, "Down"}, {KeyCode::A, "A"}, {KeyCode::C, "C"},
    {KeyCode::D, "D"}, {KeyCode::S, "S"}, {KeyCode::W, "W"}, {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::Keypad1, "Keypad1"}, {KeyCode::Keypad2, "Keypad2"}, {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"}, {KeyCode::Keypad5, "Keypad5"}, {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"}, {KeyCode::Keypad8, "Keypad8"}, {KeyCode::Keypad9, "Keypad9"},
}};

struct KeyState {
    bool down = false;
    std::int64_t changed = -1;  // the first frame that sees the latest change
    std::int64_t tapped = -1;   // the frame that sees a tap
};

// Input belongs to the engine that saw it; a new engine starts with none.
struct State {
    const Engine* engine = nullptr;
    std::map<KeyCode, KeyState> keys;
    std::vector<Touch> fingers;
    bool multiTouch = false;
    Vector3 acceleration{0, 0, -1};
};
State state;

State& Current() {
    const Engine* now = Engine::Exists() ? &Engine::Current() : nullptr;
    if (state.engine != now) {
        state = State{};
        state.engine = now;
    }
    return state;
}

std::int64_t Frame() { return Engine::Exists() ? Time::FrameCount() : 0; }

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

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const auto& [key, text] : kNames)
        if (text.size() == name.size() &&
            std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return key;
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    for (const auto& [k, text] : kNames)
        if (k == key) return text;
    return {};
}

bool Input::GetKey(KeyCode key) {
    const KeyState* k = Find(key);
    return k && Held(*k, Frame());
}

bool Input::GetKeyDown(KeyCode key) {
    const KeyState* k = Find(key);
    return k && (k->tapped == Frame() || (k->down && k->changed == Frame()));
}

bool Input::GetKeyUp(KeyCode key) {
    const KeyState* k = Find(key);
    return k && (k->tapped == Frame() || (!k->down && k->changed == Frame()));
}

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
    if (k.down == down) return;
    k.down = down;
    k.changed = Frame() + 1;
}

int Input::TouchCount() {
    const State& now = Current();
    const int count = static_cast<int>(now.fingers.size());
    return now.multiTouch ? count : std::min(count, 1);
}

Touch Input::GetTouch(int index) {
    const State& now = Current();
    return index >= 0 && index < TouchCount() ? now.fingers[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::MultiTouchEnabled() { return Current().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { Current().multiTouch = enabled; }

void Input::SetTouches(std::vector<Touch> fingers) { Current().fingers = std::move(fingers); }

void Input::SetTouch(int fingerId, float x, float y) {
    auto& fingers = Current().fingers;
    auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it != fingers.end()) {
        it->x = x;
        it->y = y;
    } else {
        fingers.push_back({x, y, fingerId});
    }
}

bool Input::RemoveTouch(int fingerId) {
    return std::erase_if(Current().fingers, [&](const Touch& t) { return t.fingerId == fingerId; }) > 0;
}

Vector3 Input::Acceleration() { return Current().acceleration; }

void Input::SetAcceleration(const Vector3& acceleration) { Current().acceleration = acceleration; }

void Input::Reset() { state = State{}; }

}  // namespace engine
