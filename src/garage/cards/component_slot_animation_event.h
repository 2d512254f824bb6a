/** @file component_slot_animation_event.h A slot's animation asked by index; nothing raises it. */
#pragma once

#include "core/event.h"

class ComponentSlotAnimationEvent : public Events::Event {
public:
    static constexpr const char* ID = "ComponentSlotAnimationEvent";
    enum class AnimationType { INSTALL = 0 };

    ComponentSlotAnimationEvent(AnimationType type, int index) : Event(ID), AnimType(type), Index(index) {}

    AnimationType AnimType = AnimationType::INSTALL;
    int Index = 0;
};
