/** @file splash_screen_data_controllers.cpp What the race overlays show of their data. */
#include "ui/splash_screen_data_controllers.h"

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "ui/stand_in_data.h"

// Keeps the show's data, then fills the overlay's view model with the subclass's title and a
// readable line for that data; without a matching context only the data is kept.
void SplashScreenDataController::Initialize(const std::any& _data) {
    data = _data;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<SplashScreenDataContext>()) {
            context->Title = Title();
            context->Description = DescribeData(data);
        }
}
