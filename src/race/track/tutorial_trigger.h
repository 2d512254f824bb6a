/** @file tutorial_trigger.h A zone that starts a tutorial step when the player reaches it. */
#pragma once

#include "engine/component.h"

class TutorialTrigger : public engine::Component {
public:
    int id = 0;
};
