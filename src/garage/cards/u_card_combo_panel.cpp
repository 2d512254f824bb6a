/** @file u_card_combo_panel.cpp Rebuilding the combo panel's stars and brand elements. */
#include "garage/cards/u_card_combo_panel.h"

#include <charconv>

#include "config/configurations.h"
#include "core/console.h"
#include "core/utils/string_utils.h"
#include "engine/engine.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_fields.h"
#include "state/global_data.h"

namespace {

// Refreshes the combo panel for one car. UpdateCombo looks up the combo row for the car's model
// and stars; without one it makes the group transparent and stops. With a row it writes the bonus
// percent, recreates the star and brand elements from their templates, compares the installed
// cards of each brand with the count its entry asks for, and shows the active or inactive marker.
// Trim cleans an entry before it is split, and Clear empties a parent before it is refilled.
std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}

void Clear(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
}

template <typename T>
T* FirstIn(engine::GameObject& root) {
    return root.GetComponentInChildren<T>();
}

}  // namespace

void UCardComboPanel::UpdateCombo(const DataModel::CarData& _carData) {
    const auto& config = GlobalData::Configurations;
    // Reset first, so a failed search leaves null and not the previous car's row. A match points
    // into the global configuration, so it is valid only as long as that data is.
    comboConfig = nullptr;
    if (config)
        for (const auto& row : config->CarUpgradeCardsCombo)
            if (row.model == _carData.Model.value_or("") && row.stars == _carData.Stars) {
                comboConfig = &row;
                break;
            }
    if (!comboConfig) {
        if (auto* group = comboGroupParent.Get()) group->alpha = 0;
        return;
    }
    if (auto* group = comboGroupParent.Get()) group->alpha = 1;
    for (const auto& text : comboPercentText) CardFields::SetText(text, StringUtils::Prefixed("+", std::to_string(comboConfig->effect)) + "%");

    Clear(comboStarParent.Get());
    if (auto* stars = comboStarParent.Get())
        for (int i = 0; i < _carData.Stars; ++i) engine::ui::InstantiateTemplate(comboStarTemplate, stars);

    Clear(comboBrandsParent.Get());
    std::size_t met = 0;
    for (const std::string& raw : comboConfig->combo) {
        const std::string entry = Trim(raw);
        const auto colon = entry.find(':');
        const std::string brand = entry.substr(0, colon);
        const std::string required = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
        int need = 0;
        const auto [end, ec] = std::from_chars(required.data(), required.data() + required.size(), need);
        // The whole rest after the colon must be a number. "acme:3" gives the brand "acme" and a
        // need of 3, while "acme:3x" and "acme: 3" are unreadable and can never be met.
        const bool readable = colon != std::string::npos && ec == std::errc() && end == required.data() + required.size();
        if (!readable) Console::Warning("[UCardComboPanel] combo entry \"" + entry + "\" of " + comboConfig->model + " has no count");
        int count = 0;
        // Counts slots and not different cards, so the same id installed twice adds 2.
        for (const auto& id : _carData.UpgradeCards)
            if (id && !id->empty())
                if (const auto* card = CardFields::CardRow(*id); card && card->brand == brand) ++count;
        const bool entryMet = readable && count >= need;
        if (entryMet) ++met;
        engine::GameObject* element =
            comboBrandsParent.Get() ? engine::ui::InstantiateTemplate(comboBrandTemplate, comboBrandsParent.Get()) : nullptr;
        // The entry has already been counted, so a missing parent or element loses only its
        // display and not the bonus.
        if (!element) continue;
        if (auto* image = FirstIn<engine::ui::Image>(*element))
            if (const BrandsConfig* row = CardFields::Brand(brand))
                CardFields::SetSprite(image->GetHandle<engine::ui::Image>(), row->imgBrand);
        if (auto* text = FirstIn<engine::ui::Text>(*element)) {
            text->text = std::to_string(count) + "/" + required;
            text->color = entryMet ? kMetColor : engine::ui::Color{1, 1, 1, 1};
        }
    }
    // Each entry adds at most one, so every entry must be met. A row with no entries compares 0
    // with 0 and is active.
    isComboActive = met >= comboConfig->combo.size();
    CardFields::Show(comboBonusActive, isComboActive);
    CardFields::Show(comboBonusUnactive, !isComboActive);
}
