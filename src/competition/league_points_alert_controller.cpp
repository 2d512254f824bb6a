/** @file league_points_alert_controller.cpp The league points alert's rules, texts and template. */
#include "competition/league_points_alert_controller.h"

#include <memory>
#include <string>

#include "config/resource_constants.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "engine/ui/ui_builder.h"
#include "state/localization_manager.h"

// Sets up the points alert for league points and builds its window. The constructor gives the
// shared base the resource and labels, SetAmount prices a request and writes the result into the
// two texts, and the buttons lead to the base's exchange or to a close with false.
LeaguePointsAlertController::LeaguePointsAlertController()
    : PointsAlertController({.points = DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS,
                             .source = "map",
                             .tag = "LeaguePointsAlertController",
                             .refusesNoPrice = false,
                             .noPriceNote = "one league point a gold"}) {}

void LeaguePointsAlertController::SetAmount(int value) {
    // Pricing comes first, because the texts below show amount and fullPrice rather than the value
    // passed in.
    Price(value);
    // A label that is not there is skipped, so the price is still worked out without the window's
    // texts.
    if (auto* text = AmountText.Get()) text->text = LocalizationManager::Get("league_points_alert_amount", {std::to_string(amount)});
    if (auto* text = GoldText.Get()) text->text = LocalizationManager::Get("league_points_alert_gold", {std::to_string(fullPrice)});
}

void LeaguePointsAlertController::RegisterTemplate() {
    namespace ui = engine::ui;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& alert = root.AddComponent<LeaguePointsAlertController>();
        const auto self = alert.GetHandle<LeaguePointsAlertController>();
        ui::AddBlocker(root);
        ui::AddLabel(root, "Title", "Buy league points");
        // The texts are wired here, before a caller can reach SetAmount on the built alert.
        alert.AmountText = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
        alert.GoldText = ui::AddLabel(root, "Gold").GetHandle<ui::Text>();
        // The callbacks hold a handle and test it, so a click after the alert is gone does
        // nothing.
        ui::AddButton(root, "Buy", "Buy").onClick.AddListener([self] {
            if (self) self->OnNextBtnHandler();
        });
        ui::AddButton(root, "Close", "Close").onClick.AddListener([self] {
            if (self) self->Close(false);
        });
    });
}
