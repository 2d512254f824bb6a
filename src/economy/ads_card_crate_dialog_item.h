/** @file ads_card_crate_dialog_item.h The extra-card offer's item: one button, one action. */
#pragma once

#include <functional>

#include "engine/component.h"

class AdsCardCrateDialogItem : public engine::Component {
public:
    std::function<void()> OnClickAction;

    void OnClickBtnHandler() {
        if (OnClickAction) OnClickAction();
    }
};
