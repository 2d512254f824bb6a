/** @file car_cog_panel.cpp Filling the rating strip. */
#include "garage/panels/car_cog_panel.h"

#include <string>

#include "config/car_records.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "garage/cards/card_fields.h"
#include "profile/car_data_extensions_params.h"

namespace {

// Colours the class icon, the five stars and the rating text from a changed car, then tints the
// rating by how it compares with the original car and with the cap. UpdateContext does this in one
// pass and writes straight to the widgets; the getters read the values back from them, so nothing
// is cached here. A widget that is missing is skipped.
engine::ui::Color FromColor32(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

void CarCogPanel::UpdateContext(const DataModel::CarData& carDataNew, const DataModel::CarData* carDataOriginal, int maxCog) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(carDataNew);
    const CarClassConfig* cls = ConfigurationsExtensions::GetClassConfiguration(carDataNew);
    const ResourceConfig* blueprint = stock ? CardFields::Resource(stock->blueprintId) : nullptr;
    const engine::ui::Color rarity = FromColor32(RarityUtils::GetRarityColor(blueprint ? blueprint->rarity : std::string()));
    if (cls) CardFields::SetSprite(CarClassIconField, cls->icon);
    if (auto* icon = CarClassIconField.Get()) icon->color = rarity;
    // Stars count from 1 and the array from 0: a car with 3 stars tints entries 0 to 2 and turns
    // entries 3 and 4 opaque black.
    for (int k = 1; k <= 5; ++k)
        if (auto* star = StarFields[static_cast<std::size_t>(k - 1)].Get())
            star->color = carDataNew.Stars >= k ? rarity : engine::ui::Color{0, 0, 0, 1};
    const std::vector<std::optional<std::string>> cardsNew(carDataNew.UpgradeCards.begin(), carDataNew.UpgradeCards.end());
    const int rating = stock ? CarDataExtensions::CalculateCogPlayer(*stock, carDataNew.Stars, cardsNew) : 0;
    auto* text = CogField.Get();
    if (!text) return;
    text->text = std::to_string(rating);
    // Back to white on each call, or the colour of an earlier comparison would stay.
    text->color = {1, 1, 1, 1};
    if (carDataOriginal && stock) {
        const std::vector<std::optional<std::string>> cardsOld(carDataOriginal->UpgradeCards.begin(),
                                                               carDataOriginal->UpgradeCards.end());
        // Both ratings are computed from the changed car's stock row, so the two cars must be of
        // the same model for the comparison to mean anything.
        const int before = CarDataExtensions::CalculateCogPlayer(*stock, carDataOriginal->Stars, cardsOld);
        if (rating > before) text->color = colorPositive;
        if (rating < before) text->color = colorNegative;
    }
    // Must stay after the comparison: a rise from 40 to 45 under a cap of 42 is first set
    // positive, then overwritten here.
    if (maxCog > 0 && rating > maxCog) text->color = colorNegative;
}

std::string CarCogPanel::Cog() const { return CardFields::GetText(CogField); }
engine::ui::Color CarCogPanel::CogColor() const {
    const auto* text = CogField.Get();
    return text ? text->color : engine::ui::Color{1, 1, 1, 1};
}
engine::ui::Color CarCogPanel::StarColor(int k) const {
    const auto* star = k >= 1 && k <= 5 ? StarFields[static_cast<std::size_t>(k - 1)].Get() : nullptr;
    return star ? star->color : engine::ui::Color{1, 1, 1, 1};
}
