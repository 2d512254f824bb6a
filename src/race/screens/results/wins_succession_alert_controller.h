/** @file wins_succession_alert_controller.h The alert on races won one after another. */
#pragma once

#include "ui/dialog_controller.h"

class WinsSuccessionAlertController : public DialogController {};
