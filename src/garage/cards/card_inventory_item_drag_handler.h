/** @file card_inventory_item_drag_handler.h Tells a press-and-hold on an inventory card from a scroll of its list. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/geometry.h"
#include "engine/ui/selectable.h"

/// The drag of a card itself does nothing: every drag scrolls the list, and cards are installed
/// with Install.
class CardInventoryItemDragHandler : public engine::Component,
                                     public engine::ui::InitializePotentialDragHandler,
                                     public engine::ui::BeginDragHandler,
                                     public engine::ui::DragHandler,
                                     public engine::ui::EndDragHandler {
public:
    /// Nothing sets it.
    static inline CardInventoryItemDragHandler* itemBeingDragged = nullptr;

    engine::Handle<engine::GameObject> draggable;
    engine::Handle<engine::ui::CanvasGroup> draggableCanvasGroup;
    engine::Handle<engine::ui::DataContext> contextHolder;
    engine::Handle<engine::GameObject> originalParent;
    bool isDragging = false;
    bool isPrepareDragging = false;
    float timeToHold = 0.2f;
    /// Screen pixels.
    float holdThreshold = 0.2f;
    engine::ui::Vector2 startPointerPosition;

    void OnInitializePotentialDrag(const engine::ui::PointerEventData& data) override;
    void OnBeginDrag(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnEndDrag(const engine::ui::PointerEventData& data) override;
    void StartDrag() {}
    void OnDropInSlot(int) {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Cancel();
    engine::Routine Hold();
    engine::RoutineId hold_{};
    bool mouseWasDown_ = false;
};
