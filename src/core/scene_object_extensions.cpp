/** @file scene_object_extensions.cpp Scene object helpers. */
#include "core/scene_object_extensions.h"

#include "engine/engine.h"

namespace SceneObjectExtensions {

// Helpers for scene objects and curves; those that destroy accept null and otherwise need a
// running engine.
void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
}

void DestroyImmediateChildren(engine::GameObject* parent) {
    if (!parent) return;
    // The loop walks its own list, since destroying at once changes the parent's.
    auto children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Engine::Current().DestroyImmediate(**it);
}

engine::GameObject* SafeDestroy(engine::GameObject* object) {
    if (object) engine::Engine::Current().Destroy(*object);
    return object;
}

// Climbs to the root first and appends names on the way back: "Wheel" under "Car" gives
// "/Car/Wheel".
std::string GetPath(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    return (parent ? GetPath(*parent) : std::string()) + "/" + object.name();
}

// Takes the keys to be in ascending time; `back` on an empty list would be undefined.
float GetMaxTime(const engine::ui::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}

}  // namespace SceneObjectExtensions
