/** @file animator.h An animation controller reduced to its named integer parameters; no clips play. */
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

private:
    std::map<std::string, int> integers_;
};

}  // namespace engine
