/** @file slot_drop_handler.cpp A drop changes nothing: no card is ever recorded as dragged. */
#include "garage/cards/slot_drop_handler.h"

#include "engine/game_object.h"
#include "garage/cards/card_inventory_item_drag_handler.h"

void SlotDropHandler::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        contextHolder = holder->GetHandle<engine::ui::DataContext>();
}

void SlotDropHandler::OnDrop(const engine::ui::PointerEventData&) {
    slot = contextHolder ? contextHolder->GetViewModelAs<CarCardSlotContext>() : nullptr;
    if (auto* item = CardInventoryItemDragHandler::itemBeingDragged; item && slot) item->OnDropInSlot(slot->SlotIndex);
}
