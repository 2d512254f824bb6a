/** @file drop_handler.cpp Delivery of drops, of the pointer's entering and leaving, and of drags handed on. */
#include "engine/ui/drop_handler.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"

namespace engine::ui::Pointer {

namespace {

template <typename Handler, typename Call>
void Deliver(GameObject& target, Call call) {
    // Snapshot first: a handler may change the object.
    std::vector<std::shared_ptr<Component>> snapshot = target.components();
    for (const auto& c : snapshot)
        if (auto* handler = dynamic_cast<Handler*>(c.get()); handler && c->IsActiveAndEnabled()) call(*handler);
}

}  // namespace

void Drop(GameObject& target, const PointerEventData& data) {
    Deliver<DropHandler>(target, [&](DropHandler& h) { h.OnDrop(data); });
}

void Enter(GameObject& target, const PointerEventData& data) {
    Deliver<PointerEnterHandler>(target, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void Exit(GameObject& target, const PointerEventData& data) {
    Deliver<PointerExitHandler>(target, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
}

void PassToParents(GameObject& from, DragStep step, const PointerEventData& data) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* p = from.parent(); p; p = p->parent()) chain.push_back(p->GetHandle());
    for (const auto& handle : chain) {
        GameObject* parent = handle.Get();
        if (!parent) continue;
        switch (step) {
            case DragStep::PotentialDrag:
                Deliver<InitializePotentialDragHandler>(*parent, [&](auto& h) { h.OnInitializePotentialDrag(data); });
                break;
            case DragStep::BeginDrag:
                Deliver<BeginDragHandler>(*parent, [&](auto& h) { h.OnBeginDrag(data); });
                break;
            case DragStep::Drag:
                Deliver<DragHandler>(*parent, [&](auto& h) { h.OnDrag(data); });
                break;
            case DragStep::EndDrag:
                Deliver<EndDragHandler>(*parent, [&](auto& h) { h.OnEndDrag(data); });
                break;
        }
    }
}

}  // namespace engine::ui::Pointer
