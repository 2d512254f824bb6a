/** @file best_car_badge.h A leader-board car's class row and the colour of its model's rarity. */
#pragma once

#include "config/car_records.h"
#include "engine/ui/graphic.h"
#include "server/car_data_best_short_info.h"

/// What a row and the showcase draw of an entry's car: its class row (none when unknown) and the
/// rarity colour of its model's blueprint (white when unknown).
struct BestCarBadge {
    const CarClassConfig* classRow = nullptr;
    engine::ui::Color colour{1, 1, 1, 1};

    static BestCarBadge Of(const CarDataBestShortInfo& info);
    /// The class icon in the rarity colour; no picture without a class row.
    void PaintClassIcon(engine::ui::Image* icon) const;
};
