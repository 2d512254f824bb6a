/** @file donuts_win_controller.h The dialog "DonutsWin". */
#pragma once

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class DonutsWinContext : public engine::ui::ViewModel {};

/// No behaviour of its own: its close button ends it.
class DonutsWinController : public DialogController {};
