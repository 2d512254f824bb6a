/** @file league_crate_contents.cpp Filling a crate's contents into an info dialog. */
#include "economy/league_crate_contents.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "config/configurations.h"
#include "config/league_records.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "economy/boosters_utils.h"
#include "economy/crates_loot_info_item_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/shell_builder.h"

namespace {

// A part the dialog did not build has an empty handle and is passed over.
void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& text) {
    if (auto* label = field.Get()) label->text = text;
}

// Drops every space, inner ones included, so "rare - 3" becomes "rare-3"; other whitespace stays.
std::string Trimmed(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ') kept += c;
    return kept;
}

}  // namespace

void LeagueCrateContents::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    // Each row gets its own view model, which Fill fetches back through the DataContext to set the
    // two bound texts and the colour.
    ui::RegisterTemplate(kGuarantyTemplate, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<CratesLootInfoItemContext>());
        sb::BoundLabel(root, "Amount", "Amount");
        sb::BoundLabel(root, "Rarity", "Rarity");
    });
}

// The pointer leads into the loaded configuration, so it is valid only as long as those rows stay
// in place. Null means no configuration or no such row, and Fill takes it as "no crate".
const LeagueCratesConfig* LeagueCrateContents::FindCrate(const std::string& type, int leagueIndex) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->LeagueCrates)
        if (row.type == type && row.leagueIndex == leagueIndex) return &row;
    return nullptr;
}

const LeagueConfig* LeagueCrateContents::FindLeague(int index) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->League)
        if (row.index == index) return &row;
    return nullptr;
}

// The multiplier stays 1 without an active booster or without its row. The configuration is read
// unchecked once the booster is active, so it has to be loaded, as it is for a caller holding a
// row from FindCrate.
int LeagueCrateContents::Cards(const LeagueCratesConfig& crate) {
    double m = 1;
    if (BoostersUtils::CheckActiveBooster("booster_crate_cards"))
        for (const auto& row : GlobalData::Configurations->Boosters)
            if (row.id == "booster_crate_cards") {
                m = row.value;
                break;
            }
    // The small subtraction keeps rounding noise from adding a card: the double 1.1 times 50 comes
    // out just above 55 and would round up to 56. Real fractions still go up, 7.5 to 8.
    return static_cast<int>(std::ceil(m * crate.cardsTotalAmount - 1e-9));
}

// Can be called again for each league paged to. Either pointer may be null: without a league the
// arena text is cleared, without a crate only the title and the notice are left.
void LeagueCrateContents::Fill(const LeagueCratesConfig* crate, const LeagueConfig* league) const {
    SetText(arena, league ? LocalizationManager::Get(league->name) : std::string());
    if (auto* panel = noCrate.Get()) panel->SetActive(!crate);
    // Always the opposite of the notice above. The prize texts are not cleared without a crate;
    // they are merely hidden with this panel.
    if (auto* panel = contents.Get()) panel->SetActive(crate != nullptr);
    engine::GameObject* parent = guarantyParent.Get();
    // The rows of the previous call go first, even when there is no crate now, or they would pile
    // up with each page.
    if (parent)
        for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
    int rows = 0;
    if (crate) {
        std::string image;
        // The picture's name is kept in the resource row the crate points to, not in the crate
        // row.
        for (const auto& row : GlobalData::Configurations->Resources)
            if (row.id == crate->resourceId) image = row.image;
        if (auto* picture = crateImg.Get()) picture->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {image});
        SetText(title, LocalizationManager::Get(crate->name));
        SetText(prizeSilver, LocalizationManager::Get("crate_info_silver", {std::to_string(crate->money)}));
        SetText(prizeCards, LocalizationManager::Get("crate_info_cards", {std::to_string(Cards(*crate))}));
        for (const auto& entry : crate->cardsGuaranty) {
            const std::string text = Trimmed(entry);
            // Splits at the first dash: "rare-3" gives "rare" and "3", shown as "x3". Without a
            // dash the whole text is the rarity and the count is empty.
            const std::size_t dash = text.find('-');
            const std::string rarity = text.substr(0, dash);
            const std::string count = dash == std::string::npos ? std::string() : text.substr(dash + 1);
            // Common cards get no row and are not counted, so a crate that guarantees only those
            // hides the panel below.
            if (rarity == "common" || !parent) continue;
            engine::GameObject* row = ResourcesManager::InstantiateTemplate(parent, kGuarantyTemplate);
            auto* holder = row ? row->GetComponent<engine::ui::DataContext>() : nullptr;
            auto item = holder ? holder->GetViewModelAs<CratesLootInfoItemContext>() : nullptr;
            if (!item) continue;
            const engine::Color32 c = RarityUtils::GetBlueprintRarityColor(rarity);
            // Turns channels of 0 to 255 into 0 to 1, so 51 becomes 0.2. Dividing by an integer
            // would cut nearly all of them to 0.
            item->ImageColor = engine::ui::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            item->Amount = "x" + count;
            item->Rarity = LocalizationManager::Get(rarity);
            ++rows;
        }
    } else {
        SetText(title, LocalizationManager::Get("crate_none"));
    }
    // Only rows that were filled count, so the heading panel never stands over an empty list.
    if (auto* panel = guarantyPanel.Get()) panel->SetActive(rows > 0);
}
