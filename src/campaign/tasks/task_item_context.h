/** @file task_item_context.h What every dispatch task's item shows: its text, buttons, timer and progress. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"

/* Holds the bindable state of a task item; derived contexts compute the values, and the templates
   bind to them by the quoted names. `CanSelectCars` and `CanGetPrizes` decide what a click does in
   TaskItemController, while the `IsActiveBtn` flags decide which button is visible, so the two
   groups must be updated together. */
class TaskItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsEnabledObject{this, "IsEnabledObject", true};
    engine::ui::ObservableProperty<bool> IsEnabledContent{this, "IsEnabledContent", true};
    engine::ui::ObservableProperty<std::string> Text{this, "Text"};
    engine::ui::ObservableProperty<bool> IsActiveBtnSelectCarsActive{this, "IsActiveBtnSelectCarsActive", false};
    /* Set in place of the active flag when cars are still to be chosen but too few are free. */
    engine::ui::ObservableProperty<bool> IsActiveBtnSelectCarsEnactive{this, "IsActiveBtnSelectCarsEnactive", false};
    engine::ui::ObservableProperty<bool> IsActiveBtnObtain{this, "IsActiveBtnObtain", false};
    engine::ui::ObservableProperty<std::string> Timer{this, "Timer"};
    engine::ui::ObservableProperty<bool> CanSelectCars{this, "CanSelectCars", false};
    engine::ui::ObservableProperty<bool> CanGetPrizes{this, "CanGetPrizes", false};
    engine::ui::ObservableProperty<bool> CanStartWithCurrentCars{this, "CanStartWithCurrentCars", false};
    /* A fraction from 0 to 1, where 1 means the time is up. */
    engine::ui::ObservableProperty<float> CurrentProgress{this, "CurrentProgress", 0.0f};
    engine::ui::ObservableProperty<std::string> Progress{this, "Progress"};
    engine::ui::ObservableProperty<std::string> Time{this, "Time"};
};
