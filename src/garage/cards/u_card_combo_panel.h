/** @file u_card_combo_panel.h The brand combo of a car at its stars: each brand's installed and required count, and the bonus. */
#pragma once

#include <string>
#include <vector>

#include "config/car_records.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "profile/car_data.h"

class UCardComboPanel : public engine::Component {
public:
    static constexpr engine::ui::Color kMetColor{0x88 / 255.0f, 0xAE / 255.0f, 0x00 / 255.0f, 1};

    engine::Handle<engine::ui::CanvasGroup> comboGroupParent;
    std::string comboStarTemplate;
    engine::Handle<engine::GameObject> comboStarParent;
    engine::Handle<engine::GameObject> comboBrandsParent;
    /// An image (the brand logo) and a text (the counts), the first of each inside it.
    std::string comboBrandTemplate;
    engine::Handle<engine::GameObject> comboBonusActive, comboBonusUnactive;
    std::vector<engine::Handle<engine::ui::Text>> comboPercentText;

    /// The combo was met at the last update that found a combo row.
    bool isComboActive = false;
    const CarUpgradeComboConfig* comboConfig = nullptr;

    /// Any car record; without a row for its model and stars the panel hides and keeps the rest.
    /// An entry without ':' or with a count that is no integer counts as unmet.
    void UpdateCombo(const DataModel::CarData& _carData);
};
