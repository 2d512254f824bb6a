/** @file cog_category_item.h A rating category as the scene fills it; nothing of the game reads or writes it. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class CogCategoryItem : public engine::Component {
public:
    engine::Handle<engine::ui::Image> cogImgBG, cogsBG, icon;
    engine::Handle<engine::ui::Text> COGs, COGs2, silverPrize, playerXpPrize, ratingPointsPrize;
    int minCOG = 0;
    int maxCOG = 0;
};
