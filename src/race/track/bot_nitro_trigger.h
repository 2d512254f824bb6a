/** @file bot_nitro_trigger.h A bot's nitro zone; no track file places one. */
#pragma once

#include "engine/component.h"

class BotNitroTrigger : public engine::Component {
public:
    int botId = 0;
};
