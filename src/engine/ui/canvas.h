/** @file canvas.h The root of a UI tree, and groups that fade and lock whole branches. */
#pragma once

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Controls below a canvas are drawn depth first in child order: a later sibling lies above an
/// earlier one.
class Canvas : public Component {
public:
    static constexpr Vector2 kDefaultSize{1280, 720};
    Vector2 size = kDefaultSize;
};

/// Opacity, interactivity and raycast blocking for an object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Stops the effect of the groups above this one.
    bool ignoreParentGroups = false;
};

/// Whether no enabled group on the object or above it forbids interaction.
bool GroupsAllowInteraction(const GameObject& object);
/// Whether no enabled group on the object or above it lets raycasts pass through.
bool GroupsBlockRaycasts(const GameObject& object);

}  // namespace engine::ui
