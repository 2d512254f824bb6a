/** @file tutorial_trigger.cpp The tutorial zone's step. */
#include "race/track/tutorial_trigger.h"

#include "tutorial/tutorial_utils.h"

void TutorialTrigger::PlayerEntered() {
    if (IsActiveAndEnabled()) TutorialUtils::Execute(id);
    SetEnabled(false);
}
