/** @file multi_state_object.cpp Switching between the two looks. */
#include "ui/widgets/multi_state_object.h"

#include "engine/game_object.h"

void MultiStateObject::SetIsActive(bool value) {
    if (auto* on = ActiveField.Get()) on->SetActive(value);
    if (auto* off = UnactiveField.Get()) off->SetActive(!value);
}
