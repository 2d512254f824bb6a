/** @file mono_series_car_view.h What the mono series dialogs show of a car: class icon in its rarity colour, cog, stars. */
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

namespace DataModel {
struct CarData;
}

namespace MonoSeriesCarView {

struct Views {
    engine::Handle<engine::ui::Image> carClass;
    engine::Handle<engine::ui::Text> cogText;
    engine::Handle<engine::ui::Text> starsText;
    const std::vector<engine::Handle<engine::ui::Image>>* stars = nullptr;
    engine::ui::Color starDisableColor;
    /// Whether the class icon takes the rarity colour.
    bool tintClass = true;
};

/// The car's cog (cache kept, with the clan bonus).
int Cog(DataModel::CarData& car);
void Draw(const Views& views, DataModel::CarData& car);

}  // namespace MonoSeriesCarView
