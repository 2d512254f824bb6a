/** @file car_card_drag_event.h A card held over the slots; no operation raises it, the upgrade screen previews it. */
#pragma once

#include "core/event.h"
#include "profile/car_card_data.h"

class CarCardDragEvent : public Events::Event {
public:
    static constexpr const char* ID = "CarCardDragEvent";
    CarCardDragEvent(DataModel::CarCardData cardData, bool state) : Event(ID), cardData(std::move(cardData)), state(state) {}

    DataModel::CarCardData cardData;
    bool state = false;
};
