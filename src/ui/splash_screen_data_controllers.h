/** @file splash_screen_data_controllers.h The overlays that show the race being prepared. */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ui/view_model.h"

class SplashScreenDataContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
};

/// Set up with the data object of the show (the race's data). The series race panels derive
/// from it in career/.
class SplashScreenDataController : public engine::Component {
public:
    virtual void Initialize(const std::any& data);
    std::any data;

protected:
    virtual std::string Title() const = 0;
};

/// The tour splash until the game registers its own (career/splash_screen_tour.h).
class SplashScreenTourStandIn : public SplashScreenDataController {
protected:
    std::string Title() const override { return "Tour"; }
};
