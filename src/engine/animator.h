/** @file animator.h An animation controller: named integer and bool parameters, and states that
 * run for a length and call named events at their times. No curves are sampled. */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

/// One authored state: how long it runs and the events it raises on the way.
struct AnimatorState {
    float length = 0;  ///< seconds of game time
    struct Event {
        float time = 0;
        std::string name;
    };
    std::vector<Event> events;  ///< in any order; raised in the order of their times
};

class Animator : public Component {
public:
    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    /// 0 for a parameter never set.
    int GetInteger(const std::string& name) const {
        const auto it = integers_.find(name);
        return it == integers_.end() ? 0 : it->second;
    }

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    /// False for a parameter never set.
    bool GetBool(const std::string& name) const {
        const auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }

    /// Authored with the template.
    void AddState(const std::string& name, AnimatorState state);
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }
    /// The handler an event of that name calls; an event without one is skipped.
    void SetEventHandler(const std::string& eventName, std::function<void()> handler);

    /// Starts the state from its beginning, dropping the one under way; an unknown state stops
    /// whatever plays. Events at time 0 are raised at the next frame's step.
    void Play(const std::string& state);
    /// The state under way; empty when none.
    const std::string& CurrentState() const { return current_; }
    bool IsPlaying() const { return !current_.empty(); }

protected:
    void Update() override;

private:
    std::map<std::string, int> integers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, AnimatorState> states_;
    std::map<std::string, std::function<void()>> handlers_;
    std::string current_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    std::vector<AnimatorState::Event> order_;
};

}  // namespace engine
