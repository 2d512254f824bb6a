/** @file championship_points_alert_controller.cpp The championship points alert's rules and texts. */
#include "competition/championship_points_alert_controller.h"

#include <string>

// Sells missing championship points through the shared points alert, which gets its resource id,
// tag and price rules from here. SetAmount lets the base work out the price, then writes both
// texts.
ChampionshipPointsAlertController::ChampionshipPointsAlertController()
    : PointsAlertController({.points = "tournament_points",
                             .source = "na",
                             .tag = "ChampionshipPointsAlert",
                             .refusesNoPrice = true,
                             .noPriceNote = "no points are sold"}) {}

// Price runs first because the texts show the base's amount and fullPrice, not the raw value.
void ChampionshipPointsAlertController::SetAmount(int value) {
    Price(value);
    if (auto* text = AmountText.Get()) text->text = std::to_string(amount);
    if (auto* text = GoldText.Get()) text->text = NoPrice() ? std::string() : std::to_string(fullPrice);
}
