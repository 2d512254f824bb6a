/** @file donuts_screen_context.h The donuts screen's view model. */
#pragma once

#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/ui/view_model.h"

namespace engine {
class Sprite;
}

/// Filled by the donuts screen; the properties it does not set keep their defaults.
class DonutsScreenContext : public engine::ui::ViewModel {
public:
    /// Time until the next daily reset.
    engine::ui::ObservableProperty<std::string> PrizeTimer{this, "PrizeTimer"};
    /// The number of the donut in progress.
    engine::ui::ObservableProperty<int> DonutsCurrent{this, "DonutsCurrent"};
    engine::ui::ObservableProperty<int> DonutsMax{this, "DonutsMax"};
    engine::ui::ObservableProperty<bool> IsVisibleMulty{this, "IsVisibleMulty", true};
    engine::ui::ObservableProperty<std::string> MultiBonus{this, "MultiBonus"};
    engine::ui::ObservableProperty<int> Donuts{this, "Donuts"};
    engine::ui::ObservableProperty<std::string> Speed{this, "Speed"};
    engine::ui::ObservableProperty<float> SpeedProgress{this, "SpeedProgress"};
    engine::ui::ObservableProperty<std::string> Timer{this, "Timer"};
    engine::ui::ObservableProperty<engine::Color> CarStageColor{this, "CarStageColor"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CarClass{this, "CarClass"};
    engine::ui::ObservableProperty<int> CarCog{this, "CarCog"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CarModelClass{this,
                                                                                  "CarModelClass"};
};
