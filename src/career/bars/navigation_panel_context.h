/** @file navigation_panel_context.h The navigation bar's bindable state. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/view_model.h"

/* Holds the values that the navigation bar's view binds to: marker flags, formatted amounts, the
   level, the avatar and the timer text. NavigationPanelController writes them from the profile and
   the configurations. Each property is built with this view model and its own name as text. */
class NavigationPanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsVip{this, "IsVip"};
    /* What is displayed, not the raw state: UpdateRacesMarker keeps it false while the races image
       is lit, even when the controller's racesMarker is true. */
    engine::ui::ObservableProperty<bool> RacesMarker{this, "RacesMarker"};
    engine::ui::ObservableProperty<bool> EventsMarker{this, "EventsMarker"};
    engine::ui::ObservableProperty<bool> PlayerProfileMarker{this, "PlayerProfileMarker"};
    engine::ui::ObservableProperty<bool> PlayerAvatarChangeMarker{this, "PlayerAvatarChangeMarker"};
    engine::ui::ObservableProperty<bool> DailyMissionsMarker{this, "DailyMissionsMarker"};
    engine::ui::ObservableProperty<std::string> SilverAmount{this, "SilverAmount"};
    engine::ui::ObservableProperty<std::string> GoldAmount{this, "GoldAmount"};
    engine::ui::ObservableProperty<int> RatingSeries{this, "RatingSeries"};
    /* Owned cars over known cars, such as "3/20". */
    engine::ui::ObservableProperty<std::string> CarsCount{this, "CarsCount"};
    engine::ui::ObservableProperty<std::string> DailyCount{this, "DailyCount"};
    engine::ui::ObservableProperty<int> Experience{this, "Experience"};
    engine::ui::ObservableProperty<float> ExperienceProgress{this, "ExperienceProgress"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Avatar{this, "Avatar"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<bool> CanUpgrade{this, "CanUpgrade"};
    engine::ui::ObservableProperty<bool> MarketMark{this, "MarketMark"};
    engine::ui::ObservableProperty<std::string> ProfileTimer{this, "ProfileTimer"};
};
