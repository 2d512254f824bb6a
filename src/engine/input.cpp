/** @file input.cpp Key taps, by the frame that sees them. */
#include "engine/input.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"

namespace engine {
namespace {

struct Tapped {
    const Engine* engine = nullptr;
    std::int64_t frame = -1;
};
std::map<KeyCode, Tapped> taps;

struct Touches {
    const Engine* engine = nullptr;
    std::vector<Touch> fingers;
    bool multiTouch = false;
};
Touches touches;

// Touches belong to the engine that saw them; a new engine starts with none.
Touches& Current() {
    const Engine* now = Engine::Exists() ? &Engine::Current() : nullptr;
    if (touches.engine != now) touches = {now, {}, false};
    return touches;
}

bool SeenThisFrame(KeyCode key) {
    if (!Engine::Exists()) return false;
    auto it = taps.find(key);
    return it != taps.end() && it->second.engine == &Engine::Current() &&
           it->second.frame == Time::FrameCount();
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return SeenThisFrame(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return SeenThisFrame(key);
}

void Input::Tap(KeyCode key) {
    if (Engine::Exists()) taps[key] = {&Engine::Current(), Time::FrameCount() + 1};
}

int Input::TouchCount() {
    const Touches& now = Current();
    const int count = static_cast<int>(now.fingers.size());
    return now.multiTouch ? count : std::min(count, 1);
}

Touch Input::GetTouch(int index) {
    const Touches& now = Current();
    return index >= 0 && index < TouchCount() ? now.fingers[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::MultiTouchEnabled() {
    return Current().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Current().multiTouch = enabled;
}

void Input::SetTouches(std::vector<Touch> fingers) {
    Current().fingers = std::move(fingers);
}

}  // namespace engine
