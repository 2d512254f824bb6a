/** @file scene_object_extensions.h Destroying children, safe destruction, object paths and curve length. */
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui/animation_curve.h"

namespace SceneObjectExtensions {

/// Marks every child for destruction at the end of the frame, first to last; none does nothing.
void DestroyChildren(engine::GameObject* parent);
/// Destroys every child at once, last to first; none does nothing.
void DestroyImmediateChildren(engine::GameObject* parent);
/// Marks the object for destruction when there is one; gives the argument back.
engine::GameObject* SafeDestroy(engine::GameObject* object);
/// "/root/child/...".
std::string GetPath(const engine::GameObject& object);
/// The time of the last key; 0 without keys.
float GetMaxTime(const engine::ui::AnimationCurve& curve);

}  // namespace SceneObjectExtensions
