/** @file tutorial_trigger.h A zone that starts a tutorial step when the player reaches it. */
#pragma once

#include "car/track/i_tutorial_trigger.h"
#include "engine/component.h"

class TutorialTrigger : public engine::Component, public ITutorialTrigger {
public:
    int id = 0;

    void PlayerEntered() override;
};
