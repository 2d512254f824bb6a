/** @file parent_scroll_router.cpp Handing each drag step to every ancestor's handlers. */
#include "ui/lists/parent_scroll_router.h"

#include "engine/game_object.h"

namespace ui = engine::ui;

// Starts at the parent, because the object's own scroll view receives the event anyway and would
// otherwise handle it twice. The walk goes up to the root without stopping at the first ancestor
// that reacts.
template <typename Send>
void ParentScrollRouter::ToAncestors(Send send) {
    for (engine::GameObject* at = gameObject().parent(); at; at = at->parent()) send(*at);
}

// All four phases are forwarded with the same event data, so an outer view gets a complete drag
// from preparation to end.
void ParentScrollRouter::OnInitializePotentialDrag(const ui::PointerEventData& data) {
    ToAncestors([&](engine::GameObject& at) { ui::Pointer::PotentialDrag(at, data); });
}

void ParentScrollRouter::OnBeginDrag(const ui::PointerEventData& data) {
    ToAncestors([&](engine::GameObject& at) { ui::Pointer::BeginDrag(at, data); });
}

void ParentScrollRouter::OnDrag(const ui::PointerEventData& data) {
    ToAncestors([&](engine::GameObject& at) { ui::Pointer::DragMove(at, data); });
}

void ParentScrollRouter::OnEndDrag(const ui::PointerEventData& data) {
    ToAncestors([&](engine::GameObject& at) { ui::Pointer::EndDrag(at, data); });
}
