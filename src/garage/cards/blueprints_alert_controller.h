/** @file blueprints_alert_controller.h The alert that sells a car the blueprints its next star lacks. */
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class CardBlueprintContainer;

/// The dialog "Alerts/BlueprintsAlert": `need` blueprints at the blueprint's price per piece.
class BlueprintsAlertController : public DialogController {
public:
    static constexpr const char* kName = "Alerts/BlueprintsAlert";

    engine::Handle<CardBlueprintContainer> blueprintObject;
    engine::Handle<engine::ui::Text> needCountText;
    engine::Handle<engine::ui::Text> priceAmount;
    engine::Handle<engine::ui::Image> priceImage;
    /// The currency's id beside its icon, for a screen without pictures.
    engine::Handle<engine::ui::Text> priceName;
    std::string bluebrint;
    int need = 0;
    DataModel::Constants::ResourceItem price;

    void Initialize(const std::string& _resID, int _need);
    /// Buys and closes with true; short of the currency, its alert opens over this one.
    void OnClickBuy();
    int Total() const { return need * price.Amount; }
};
