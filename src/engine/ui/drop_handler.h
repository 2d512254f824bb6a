/** @file drop_handler.h The end of a drag over an object: what it drops there. */
#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEventData& data) = 0;
};

namespace Pointer {
/// A drag ends over the target: its enabled drop handlers hear it.
void Drop(GameObject& target, const PointerEventData& data = {});
}  // namespace Pointer

}  // namespace engine::ui
