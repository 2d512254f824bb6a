/** @file drop_handler.h The pointer over an object during a drag: its entering, leaving and what it drops there. */
#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEventData& data) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

/// The four steps of a drag, for handing one on.
enum class DragStep { PotentialDrag, BeginDrag, Drag, EndDrag };

namespace Pointer {
/// A drag ends over the target: its enabled drop handlers hear it.
void Drop(GameObject& target, const PointerEventData& data = {});
/// The pointer comes over the target, or leaves it: its enabled handlers hear it.
void Enter(GameObject& target, const PointerEventData& data = {});
void Exit(GameObject& target, const PointerEventData& data = {});
/// Hands a drag step on to the handlers of that step on each parent of the object, the nearest
/// first, up to the root: an item inside a list passes on the drags it does not use, so the list
/// scrolls under them.
void PassToParents(GameObject& from, DragStep step, const PointerEventData& data);
}  // namespace Pointer

}  // namespace engine::ui
