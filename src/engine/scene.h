/** @file scene.h A loaded scene: the objects it holds, in creation order. */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    /// Objects of the scene that are not destroyed, parents before children.
    std::vector<GameObject*> objects() const;
    std::vector<GameObject*> rootObjects() const;

private:
    friend class Engine;
    std::string name_;
    std::uint64_t order_ = 0;  // load order; the persistent scene comes after every other
    std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
