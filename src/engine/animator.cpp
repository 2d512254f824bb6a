/** @file animator.cpp Stepping the state under way and raising its events. */
#include "engine/animator.h"

#include <algorithm>

#include "engine/time.h"

namespace engine {

void Animator::AddState(const std::string& name, AnimatorState state) {
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    states_[name] = std::move(state);
}

void Animator::SetEventHandler(const std::string& eventName, std::function<void()> handler) {
    handlers_[eventName] = std::move(handler);
}

void Animator::Play(const std::string& state) {
    const auto it = states_.find(state);
    current_.clear();
    order_.clear();
    time_ = 0;
    nextEvent_ = 0;
    if (it == states_.end()) return;
    current_ = state;
    order_ = it->second.events;
}

void Animator::Update() {
    if (current_.empty()) return;
    time_ += Time::DeltaTime();
    const float length = states_[current_].length;
    const std::string playing = current_;
    // A handler may play another state; the rest of this one's events are then dropped.
    while (nextEvent_ < order_.size() && order_[nextEvent_].time <= time_ && current_ == playing) {
        const std::string name = order_[nextEvent_++].name;
        if (const auto h = handlers_.find(name); h != handlers_.end() && h->second) {
            auto handler = h->second;
            handler();
        }
    }
    if (current_ == playing && time_ >= length && nextEvent_ >= order_.size()) current_.clear();
}

}  // namespace engine
