/** @file ads_notice_controller.h The ads loading and error alerts: closed by their button or the back key. */
#pragma once

#include "ui/dialog_controller.h"

/// Closes on the back key while it is the top dialog of its parent, so an alert whose only
/// button is OK still leaves by the back key.
class AdsNoticeController : public DialogController {
protected:
    void Update() override;
};
