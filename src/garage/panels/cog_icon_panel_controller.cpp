/** @file cog_icon_panel_controller.cpp Filling the badge from the active car's rating and tech level. */
#include "garage/panels/cog_icon_panel_controller.h"

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/color_utils.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

// Keeps a badge in step with the active car: its rating, tech level icon and colours, class icon
// and progress to the next level. Enabling the component and the two car events lead to
// UpdateContext, which fetches the car afresh and writes the view model. That model comes from the
// object's DataContext, or is made here if there is none of the right type.
void CogIconPanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CogIconPanelContext>();
    if (!context) context = std::make_shared<CogIconPanelContext>();
}

void CogIconPanelController::OnEnable() {
    for (const char* name : {"ACTIVE_CAR_MODEL_CHANGED", "CAR_TECH_UPDATED"})
        EventManager::AddEventListener(name, Events::EventHandler::Bind(this, &CogIconPanelController::OnEvent));
    UpdateContext();
}

void CogIconPanelController::OnDisable() {
    for (const char* name : {"ACTIVE_CAR_MODEL_CHANGED", "CAR_TECH_UPDATED"})
        EventManager::RemoveEventListener(name, Events::EventHandler::Bind(this, &CogIconPanelController::OnEvent));
}

void CogIconPanelController::UpdateContext() {
    carData = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    if (!carData || !context) return;
    const int rating = CarDataExtensions::GetCog(carData.get(), false, true);
    const CarTechLevelsConfig* level = ConfigurationsExtensions::GetTechLevelConfig(*carData, rating);
    if (const CarClassConfig* cls = ConfigurationsExtensions::GetClassConfiguration(*carData))
        context->ClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {cls->icon});
    context->Cog = std::to_string(rating);
    // The class icon and the rating are already written; without a level the tech icon, colours
    // and progress keep their former values.
    if (!level) return;
    context->CogIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {level->cogImg});
    context->Color1 = Utils::ColorUtils::HexToColorRGB(level->color1);
    context->Color2 = Utils::ColorUtils::HexToColorRGB(level->color2);
    const auto& config = GlobalData::Configurations;
    float progress = 1;
    if (config) {
        // Starts from the last row for the top level, where no row has a higher cogMin. If that
        // row is the level itself the two cogMin are equal, the division by zero is skipped and
        // the progress stays 1.
        const CarTechLevelsConfig* next = config->CarTechLevels.empty() ? nullptr : &config->CarTechLevels.back();
        // Taking the first higher row as the next level relies on the rows being sorted by rising
        // cogMin. With levels at 100 and 200, a rating of 150 gives 50 / 100 = 0.5.
        for (const auto& row : config->CarTechLevels)
            if (row.cogMin > level->cogMin) {
                next = &row;
                break;
            }
        if (next && next->cogMin != level->cogMin)
            progress = static_cast<float>(rating - level->cogMin) / static_cast<float>(next->cogMin - level->cogMin);
    }
    context->Progress = progress;
}
