/** @file best_car_badge.cpp A leader-board car's class row and rarity colour. */
#include "garage/screens/best_car_badge.h"

#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "state/global_data.h"

// Resolves an entry's class and model against the configuration once, so that painting needs no
// further search. The badge keeps a plain pointer into the configuration's class rows and must not
// outlive them.
BestCarBadge BestCarBadge::Of(const CarDataBestShortInfo& info) {
    BestCarBadge badge;
    const auto& configs = GlobalData::Configurations;
    if (!configs) return badge;
    const ResourceConfig* blueprint = nullptr;
    // The search does not stop at a match, so the last of several rows with the same id wins.
    for (const auto& row : configs->CarClasses)
        if (info.cclass && row.id == *info.cclass) badge.classRow = &row;
    for (const auto& car : configs->Cars)
        if (info.model && car.id == *info.model)
            if (auto it = configs->Resources_dic.find(car.blueprintId); it != configs->Resources_dic.end())
                blueprint = it->second;
    if (blueprint) {
        const engine::Color32 c = RarityUtils::GetRarityColor(blueprint->rarity);
        // Byte channels become fractions: 51 turns into 0.2.
        badge.colour = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    return badge;
}

void BestCarBadge::PaintClassIcon(engine::ui::Image* icon) const {
    if (!icon) return;
    // Clearing the sprite keeps a reused icon from showing an earlier car's class.
    icon->sprite = classRow ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {classRow->icon}) : nullptr;
    icon->color = colour;
}
