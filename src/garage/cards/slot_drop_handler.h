/** @file slot_drop_handler.h A drop on a card slot: handed to the card being dragged, of which there is never one. */
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/drop_handler.h"
#include "garage/cards/car_card_slot_context.h"

class SlotDropHandler : public engine::Component, public engine::ui::DropHandler {
public:
    engine::Handle<engine::ui::DataContext> contextHolder;
    std::shared_ptr<CarCardSlotContext> slot;

    void OnDrop(const engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;
};
