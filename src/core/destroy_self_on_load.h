/** @file destroy_self_on_load.h Removes its object as soon as it starts. */
#pragma once

#include "engine/component.h"

class DestroySelfOnLoad : public engine::Component {
protected:
    void Start() override;
};
