/** @file drop_handler.cpp Delivery of drops. */
#include "engine/ui/drop_handler.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"

namespace engine::ui::Pointer {

void Drop(GameObject& target, const PointerEventData& data) {
    // Snapshot first: a handler may change the object.
    std::vector<std::shared_ptr<Component>> snapshot = target.components();
    for (const auto& c : snapshot)
        if (auto* handler = dynamic_cast<DropHandler*>(c.get()); handler && c->IsActiveAndEnabled()) handler->OnDrop(data);
}

}  // namespace engine::ui::Pointer
