/** @file ui_controller.h The screen stack's manager; creates the loading overlay when it wakes. */
#pragma once

#include "app/singleton.h"

class UiController : public Singleton<UiController> {
protected:
    void Awake() override;
};
