/** @file card_inventory_item_drag_handler.cpp The press-and-hold check of an inventory card; its drags go to the list. */
#include "garage/cards/card_inventory_item_drag_handler.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"

namespace {

// Times a press on a card that sits inside a scrolling list, and hands the pointer's drag events
// on to the handlers above it. A potential drag starts the `Hold` routine; `Update` then watches
// the pointer each frame and calls `Cancel` once it strays beyond `holdThreshold` or is released.
// While `isDragging` is false, begin, drag and end events go up through `PassUp`, so the list sees
// the whole gesture. `hold_` names the waiting routine, and an empty id means there is none.
float Distance(engine::ui::Vector2 a, engine::ui::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Every handler of the kind on the ancestors, nearest first.
template <typename Handler, typename Call>
void PassUp(engine::GameObject& from, Call call) {
    // The walk starts at the parent, so the card's own handlers are not entered again. The
    // component list is copied because a handler may add or remove components while it runs.
    for (engine::GameObject* o = from.parent(); o; o = o->parent())
        for (const auto& c : std::vector(o->components()))
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) call(*h);
}

}  // namespace

void CardInventoryItemDragHandler::Awake() {
    if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>())
        draggableCanvasGroup = group->GetHandle<engine::ui::CanvasGroup>();
    if (auto* holder = engine::ui::FindDataContext(gameObject())) contextHolder = holder->GetHandle<engine::ui::DataContext>();
    if (auto* parent = gameObject().parent()) originalParent = parent->GetHandle();
}

void CardInventoryItemDragHandler::OnInitializePotentialDrag(const engine::ui::PointerEventData& data) {
    isPrepareDragging = true;
    // A second press before the first wait is over replaces it, so two timers never run side by
    // side.
    if (hold_ != engine::RoutineId{}) StopRoutine(hold_);
    hold_ = StartRoutine(Hold());
    PassUp<engine::ui::InitializePotentialDragHandler>(
        gameObject(), [&](engine::ui::InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

engine::Routine CardInventoryItemDragHandler::Hold() {
    co_yield engine::WaitForSeconds{timeToHold};
    // Cleared once the wait is over, so that a later `Cancel` or press does not try to stop a
    // routine that is finishing by itself.
    hold_ = {};
    StartDrag();
}

// May be called with nothing pending, as `Update` does on releases that follow an earlier cancel.
void CardInventoryItemDragHandler::Cancel() {
    if (hold_ != engine::RoutineId{}) StopRoutine(hold_);
    hold_ = {};
    isPrepareDragging = false;
    isDragging = false;
}

void CardInventoryItemDragHandler::Update() {
    if (engine::Input::TouchCount() == 0) {
        // A lifted finger leaves the touches at once: its end is read from the ended ones.
        if (!engine::Input::EndedTouches().empty()) {
            Cancel();
            return;
        }
        // The mouse has no position here: its travel since the press is the sum of its axes.
        const bool down = engine::Input::GetMouseButton(0);
        // The sum restarts on the frame the button goes down; otherwise the travel of the previous
        // press would count against this one.
        if (down && !mouseWasDown_) startPointerPosition = {};
        if (down) {
            startPointerPosition.x += engine::Input::GetAxis("Mouse X");
            startPointerPosition.y += engine::Input::GetAxis("Mouse Y");
            // With the default threshold of 0.2, sums of 0.15 on both axes give a distance of
            // about 0.21 and end the hold.
            if (isPrepareDragging && Distance(startPointerPosition, {}) > holdThreshold) Cancel();
        } else if (mouseWasDown_) {
            Cancel();
        }
        mouseWasDown_ = down;
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::ui::Vector2 at{touch.x, touch.y};
    switch (touch.phase) {
        case engine::TouchPhase::Began: startPointerPosition = at; break;
        case engine::TouchPhase::Moved:
            if (isPrepareDragging && Distance(at, startPointerPosition) > holdThreshold) Cancel();
            break;
        case engine::TouchPhase::Ended: Cancel(); break;
        default: break;
    }
}

void CardInventoryItemDragHandler::OnBeginDrag(const engine::ui::PointerEventData& data) {
    if (!isDragging) {
        PassUp<engine::ui::BeginDragHandler>(gameObject(), [&](engine::ui::BeginDragHandler& h) { h.OnBeginDrag(data); });
    }
}

void CardInventoryItemDragHandler::OnDrag(const engine::ui::PointerEventData& data) {
    if (!isDragging) {
        PassUp<engine::ui::DragHandler>(gameObject(), [&](engine::ui::DragHandler& h) { h.OnDrag(data); });
        return;
    }
    if (auto* object = draggable.Get())
        if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(data.position);
}

void CardInventoryItemDragHandler::OnEndDrag(const engine::ui::PointerEventData& data) {
    if (!isDragging) {
        PassUp<engine::ui::EndDragHandler>(gameObject(), [&](engine::ui::EndDragHandler& h) { h.OnEndDrag(data); });
        return;
    }
    isDragging = false;
    isPrepareDragging = false;
}

void CardInventoryItemDragHandler::OnDestroy() {
    // When `draggable` is the card's own object, its destruction is already under way, so only a
    // separate object is destroyed here.
    if (auto* object = draggable.Get(); object && object != &gameObject()) engine::Engine::Current().Destroy(*object);
}
