/** @file crate_chance_info_dialog_controller.cpp The chance rows of a crate and the dialog's tree. */
#include "economy/crate_chance_info_dialog_controller.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "economy/dialog_back_key.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_close_controller.h"
#include "ui/shell_builder.h"

namespace {

// Shows what share of a crate's total weight falls to each rarity, separately for blueprints and
// part cards. Initialize copies the crate, writes the title and calls UpdateChancesInfo, which
// sums the weights of both pools and then fills or hides the rows. The order of this array is
// shared: the template builder creates rows in it and GetRarityArrayIndex returns positions in it,
// so one index selects the name, row, label and sum. A change of its length also needs the
// dialog's arrays of four to change.
constexpr std::array<const char*, 4> kRarities{"common", "rare", "epic", "legend"};

// A missing configuration and an unknown id both give null, which the caller treats as an entry to
// skip.
const ResourceConfig* Resource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const auto it = config->Resources_dic.find(id);
    return it == config->Resources_dic.end() ? nullptr : it->second;
}

/// A pool entry may carry an amount ("bp_x:3"); the id is what weighs.
std::string PoolId(const std::string& entry) { return entry.substr(0, entry.find(':')); }

}  // namespace

void CrateChanceInfoDialogController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& dialog = root.AddComponent<CrateChanceInfoDialogController>();
        root.AddComponent<DialogCloseController>();
        ui::AddBlocker(root);
        const auto self = dialog.GetHandle<CrateChanceInfoDialogController>();
        dialog.titleText = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
        // One lambda builds both groups. The arrays come in by reference, so the handles land
        // directly in the dialog's own members.
        const auto rows = [&root](const char* name, const char* caption, auto& items, auto& texts) {
            engine::GameObject& group = ui::AddPanel(root, name);
            sb::LocalizedLabel(group, "Caption", caption);
            for (std::size_t i = 0; i < kRarities.size(); ++i) {
                engine::GameObject& row = ui::AddPanel(group, kRarities[i]);
                sb::LocalizedLabel(row, "Rarity", kRarities[i]);
                texts[i] = ui::AddLabel(row, "Percent").GetHandle<ui::Text>();
                items[i] = row.GetHandle();
            }
        };
        rows("Blueprints", "blueprints", dialog.carsItems, dialog.carsPercentTexts);
        rows("Parts", "parts", dialog.partsItems, dialog.partsPercentTexts);
        sb::Button(root, "Close", "close", [self] {
            if (self) self->OnClickClose();
        });
    });
}

// An unknown rarity shares index 0 with "common", so its weight appears in that row instead of
// vanishing from the list.
int CrateChanceInfoDialogController::GetRarityArrayIndex(const std::string& rarity) {
    for (std::size_t i = 0; i < kRarities.size(); ++i)
        if (rarity == kRarities[i]) return static_cast<int>(i);
    return 0;
}

std::string CrateChanceInfoDialogController::Percent(int part, int total) {
    // The cast makes the division a floating-point one, and a total of zero gives "0.00%" instead
    // of dividing by it. A part of 1 in a total of 8 gives "12.50%".
    const double share = total > 0 ? std::clamp(static_cast<double>(part) / total, 0.0, 1.0) : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", 100 * share);
    return text;
}

void CrateChanceInfoDialogController::Initialize(const LeagueCratesConfig& _config) {
    // The crate is copied because UpdateChancesInfo reads its pools from this member, not from the
    // argument.
    config = _config;
    const auto& configs = GlobalData::Configurations;
    const LeagueConfig* league = nullptr;
    if (configs) {
        for (const auto& row : configs->League)
            if (row.index == config.leagueIndex) {
                league = &row;
                break;
            }
        // When no league has the crate's index, the one with index 1 gives the name. If that is
        // missing too, the brackets in the title stay empty.
        if (!league)
            for (const auto& row : configs->League)
                if (row.index == 1) {
                    league = &row;
                    break;
                }
    }
    if (auto* title = titleText.Get())
        title->text = LocalizationManager::Get(config.name) + " (" + (league ? LocalizationManager::Get(league->name) : "") + ")";
    UpdateChancesInfo();
}

void CrateChanceInfoDialogController::UpdateChancesInfo() {
    // The sums start again from zero, so calling this twice does not double the weights.
    carsRarityChances = {};
    partsRarityChances = {};
    totalChances = 0;
    const auto add = [this](const std::vector<std::string>& pool) {
        for (const auto& entry : pool) {
            // Only the id part of an entry is looked up, so "bp_x:3" adds the weight of "bp_x"
            // once and not three times. An id without a row adds nothing to the total either.
            const ResourceConfig* row = Resource(PoolId(entry));
            if (!row) continue;
            const int index = GetRarityArrayIndex(row->rarity);
            if (row->type == "blueprint") carsRarityChances[index] += row->chance;
            if (row->type == "ucard") partsRarityChances[index] += row->chance;
            // The total grows for a row of any type. With a blueprint of weight 30, a part card of
            // 10 and another type of 10, the total is 50 and the rows show 60.00% and 20.00%,
            // which do not add up to 100.
            totalChances += row->chance;
        }
    };
    // Both pools are summed before any row is shown, because each percentage needs the finished
    // total.
    add(config.blueprintsPool);
    add(config.partsPool);
    const auto show = [this](auto& items, auto& texts, const std::array<int, 4>& chances) {
        for (std::size_t i = 0; i < 4; ++i) {
            // A rarity without weight has its row hidden. Its label is not rewritten and keeps the
            // earlier text until the rarity has weight again.
            if (auto* row = items[i].Get()) row->SetActive(chances[i] > 0);
            if (chances[i] > 0)
                if (auto* text = texts[i].Get()) text->text = Percent(chances[i], totalChances);
        }
    };
    show(carsItems, carsPercentTexts, carsRarityChances);
    show(partsItems, partsPercentTexts, partsRarityChances);
}

void CrateChanceInfoDialogController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickClose();
}
