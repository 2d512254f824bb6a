/** @file vip_info_controller.h The VIP information dialog: all its content is in its template. */
#pragma once

#include "ui/dialog_controller.h"

class VipInfoController : public DialogController {};
