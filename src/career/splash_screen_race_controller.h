/** @file splash_screen_race_controller.h The generic race loading panel of test drives and career missions. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/ui/view_model.h"
#include "race/race_data.h"

// Holds the generic race panel's data as view models: one context for the panel, whose Items list
// holds one item per participant. The controller's Initialize fills both from a RaceData and keeps
// the context, and destroying the controller empties the background path.
class SplashScreenRaceItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Text{this, "Text"};
    engine::ui::ObservableProperty<int> Tech{this, "Tech"};
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug"};
};

class SplashScreenRaceContext : public engine::ui::ViewModel {
public:
    /// The background sprite's resource path.
    engine::ui::ObservableProperty<std::string> Background{this, "Background"};
    engine::ui::ObservableProperty<std::string> Section{this, "Section"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
    engine::ui::ObservableProperty<std::string> Tip{this, "Tip"};
    // A plain vector, not an ObservableProperty; Initialize replaces it whole once the items are
    // sorted.
    std::vector<std::shared_ptr<SplashScreenRaceItemContext>> Items;
    // Raised together with Screenshot, and only for career missions.
    engine::ui::ObservableProperty<bool> IsShowScreenshot{this, "IsShowScreenshot"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> Screenshot{this, "Screenshot"};
};

class SplashScreenRaceController : public engine::Component {
public:
    std::shared_ptr<SplashScreenRaceContext> context;
    void Initialize(const RaceData& race);

protected:
    void OnDestroy() override {
        // The context is shared and may outlive the panel, so the path is emptied here; it is null
        // if Initialize never ran.
        if (context) context->Background = std::string();
    }
};
