/** @file car_cog_panel.h The rating strip: class icon, rating and stars of a changed car against the current one. */
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/car_data.h"

class CarCogPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Image> CarClassIconField;
    engine::Handle<engine::ui::Text> CogField;
    std::array<engine::Handle<engine::ui::Graphic>, 5> StarFields;
    engine::ui::Color colorPositive{0x88 / 255.0f, 0xAE / 255.0f, 0, 1};
    engine::ui::Color colorNegative{0.9f, 0.2f, 0.2f, 1};

    /// `carDataOriginal` may be null; `maxCog` 0 for no cap. A rating beyond a positive cap shows
    /// in the negative colour whatever the comparison said.
    void UpdateContext(const DataModel::CarData& carDataNew, const DataModel::CarData* carDataOriginal, int maxCog);

    std::string Cog() const;
    engine::ui::Color CogColor() const;
    /// White for a missing star.
    engine::ui::Color StarColor(int k) const;
};
