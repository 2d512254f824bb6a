/** @file crate_chance_info_dialog_controller.h The dialog "CrateChanceInfoDialog": how a crate's pool weights divide among the rarities. */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/league_records.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
}

/// Blueprints and part cards share one total, so other pool entries lower both sides.
class CrateChanceInfoDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/CrateChanceInfoDialog";
    static void RegisterTemplate();

    engine::Handle<engine::ui::Text> titleText;
    std::array<engine::Handle<engine::GameObject>, 4> carsItems;
    std::array<engine::Handle<engine::GameObject>, 4> partsItems;
    std::array<engine::Handle<engine::ui::Text>, 4> carsPercentTexts;
    std::array<engine::Handle<engine::ui::Text>, 4> partsPercentTexts;
    std::array<int, 4> carsRarityChances{};
    std::array<int, 4> partsRarityChances{};
    int totalChances = 0;
    LeagueCratesConfig config;

    /// "common" 0, "rare" 1, "epic" 2, "legend" 3; any other text 0.
    static int GetRarityArrayIndex(const std::string& rarity);
    /// "{0:F2}%" of 100 × part / total, clamped to 0..100, with a point.
    static std::string Percent(int part, int total);

    void Initialize(const LeagueCratesConfig& _config);
    void UpdateChancesInfo();
    void OnClickClose() { Close(false); }

protected:
    void Update() override;
};
