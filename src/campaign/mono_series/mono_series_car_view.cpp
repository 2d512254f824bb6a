/** @file mono_series_car_view.cpp The class icon, cog and stars of a mono series car. */
#include "campaign/mono_series/mono_series_car_view.h"

#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "profile/car_data.h"
#include "profile/car_data_extensions.h"
#include "state/global_data.h"

namespace MonoSeriesCarView {

// Draws a car's class icon, cog and stars into the views the caller supplies. Draw goes from the
// car's stock row to its blueprint resource, turns that resource's rarity into a colour, and uses
// it for the lit stars and, on request, the icon. Empty handles and a null star list are skipped,
// so a caller may supply only some of the views.
int Cog(DataModel::CarData& car) { return CarDataExtensions::GetCog(&car, false, true); }

void Draw(const Views& views, DataModel::CarData& car) {
    const auto& configs = GlobalData::Configurations;
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(car);
    const CarClassConfig* classRow = ConfigurationsExtensions::GetClassConfiguration(car);
    const ResourceConfig* blueprint = nullptr;
    if (configs && row)
        if (auto it = configs->Resources_dic.find(row->blueprintId); it != configs->Resources_dic.end()) blueprint = it->second;
    // White remains when the configuration, the stock row or the blueprint is not found.
    engine::ui::Color rarity{1, 1, 1, 1};
    if (blueprint) {
        const engine::Color32 c = RarityUtils::GetRarityColor(blueprint->rarity);
        // Converts channels from 0..255 to 0..1, so 51 becomes 0.2.
        rarity = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    if (auto* icon = views.carClass.Get()) {
        icon->sprite = classRow ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {classRow->icon}) : nullptr;
        icon->color = views.tintClass ? rarity : engine::ui::Color{1, 1, 1, 1};
    }
    if (auto* text = views.cogText.Get()) text->text = std::to_string(Cog(car));
    if (auto* text = views.starsText.Get()) text->text = std::to_string(car.Stars);
    // Index 0 is the first star: a car with 3 stars lights indices 0 to 2, and the rest take the
    // disabled colour.
    if (views.stars)
        for (size_t i = 0; i < views.stars->size(); ++i)
            if (auto* star = (*views.stars)[i].Get()) star->color = car.Stars >= static_cast<int>(i) + 1 ? rarity : views.starDisableColor;
}

}  // namespace MonoSeriesCarView
