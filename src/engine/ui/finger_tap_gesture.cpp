/** @file finger_tap_gesture.cpp Telling taps from holds and drags. */
#include "engine/ui/finger_tap_gesture.h"

#include <set>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine::ui {

namespace {

std::map<FingerTapGesture::Token, FingerTapGesture::Handler>& Listeners() {
    static std::map<FingerTapGesture::Token, FingerTapGesture::Handler> listeners;
    return listeners;
}

}  // namespace

FingerTapGesture::Token FingerTapGesture::AddTapListener(Handler handler) {
    static Token next = 1;
    Listeners().emplace(next, std::move(handler));
    return next++;
}

void FingerTapGesture::RemoveTapListener(Token token) { Listeners().erase(token); }

bool FingerTapGesture::IsOverGui(Vector2 point) {
    for (const GraphicRaycaster* raycaster : Engine::Current().FindObjectsOfType<GraphicRaycaster>())
        if (raycaster->IsPointerOverControl(point)) return true;
    return false;
}

void FingerTapGesture::Update() {
    const float now = Time::UnscaledTime();
    std::set<int> present;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const Vector2 at{touch.x, touch.y};
        present.insert(touch.fingerId);
        auto [it, isNew] = down_.try_emplace(touch.fingerId);
        Down& d = it->second;
        if (isNew) {
            d = {at, at, now, IsOverGui(at), false};
        } else {
            d.last = at;
            d.moved = d.moved || Vector2::Distance(d.start, at) > kMaxMove;
        }
    }
    std::vector<FingerTap> taps;
    for (auto it = down_.begin(); it != down_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        const Down& d = it->second;
        if (!d.moved && now - d.at <= kMaxSeconds) taps.push_back({it->first, d.last, d.overGui, IsOverGui(d.last)});
        it = down_.erase(it);
    }
    // A listener may remove itself or others while it is told.
    for (const FingerTap& tap : taps) {
        std::vector<Token> tokens;
        for (const auto& [token, handler] : Listeners()) tokens.push_back(token);
        for (Token token : tokens)
            if (auto found = Listeners().find(token); found != Listeners().end()) {
                Handler handler = found->second;
                handler(tap);
            }
    }
}

}  // namespace engine::ui
