/** @file input.cpp Key taps, by the frame that sees them. */
#include "engine/input.h"

#include <map>

#include "engine/engine.h"

namespace engine {
namespace {

struct Tapped {
    const Engine* engine = nullptr;
    std::int64_t frame = -1;
};
std::map<KeyCode, Tapped> taps;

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

}  // namespace engine
