/** @file bot_nicht_trigger.h A zone where one bot takes new driving parameters; read by the bot's control. */
#pragma once

#include "engine/component.h"

class BotNichtTrigger : public engine::Component {
public:
    int botId = 0;
    float weightDifferece = 1;
    float parametersDifference = 1;
};
