/** @file selectable.cpp Interactable state and delivery of pointer events. */
#include "engine/ui/selectable.h"

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

// Snapshot first: a handler may add or remove components, or destroy the object.
template <typename Handler, typename Call>
void Send(GameObject& target, Call call) {
    std::vector<std::shared_ptr<Component>> snapshot = target.components();
    for (const auto& c : snapshot)
        if (auto* handler = dynamic_cast<Handler*>(c.get()); handler && c->IsActiveAndEnabled())
            call(*handler);
}

}  // namespace

namespace Pointer {
void Down(GameObject& target, const PointerEventData& data) {
    Send<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}
void Up(GameObject& target, const PointerEventData& data) {
    Send<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
}
void Click(GameObject& target, const PointerEventData& data) {
    Send<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
}
void Tap(GameObject& target, const PointerEventData& data) {
    auto keep = target.shared_from_this();
    Down(target, data);
    Up(target, data);
    Click(target, data);
}
void PotentialDrag(GameObject& target, const PointerEventData& data) {
    Send<InitializePotentialDragHandler>(
        target, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}
void BeginDrag(GameObject& target, const PointerEventData& data) {
    Send<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
}
void DragMove(GameObject& target, const PointerEventData& data) {
    Send<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(data); });
}
void EndDrag(GameObject& target, const PointerEventData& data) {
    Send<EndDragHandler>(target, [&](EndDragHandler& h) { h.OnEndDrag(data); });
}
void Drag(GameObject& target, Vector2 delta) {
    auto keep = target.shared_from_this();
    PointerEventData data;
    PotentialDrag(target, data);
    BeginDrag(target, data);
    data.delta = delta;
    DragMove(target, data);
    data.delta = {};
    EndDrag(target, data);
}
void Submit(GameObject& target) {
    Send<SubmitHandler>(target, [](SubmitHandler& h) { h.OnSubmit(); });
}
}  // namespace Pointer

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool) {
    shownState_ = state;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (data.button != PointerEventData::Button::Left) return;
    pointerDown_ = true;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (data.button != PointerEventData::Button::Left) return;
    pointerDown_ = false;
    DoStateTransition(CurrentSelectionState(), false);
}

}  // namespace engine::ui
