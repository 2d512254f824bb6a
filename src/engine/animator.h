/** @file animator.h An animation controller reduced to its named integer and bool parameters; no clips play. */
#pragma once

#include <map>
#include <string>

#include "engine/component.h"

namespace engine {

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

private:
    std::map<std::string, int> integers_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine
