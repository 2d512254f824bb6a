/** @file confirm_buy_car_alert_controller.cpp The car purchase's question and its gold price. */
#include "garage/screens/confirm_buy_car_alert_controller.h"

#include <string>

#include "config/resource_constants.h"
#include "economy/resource_price_container.h"

void ConfirmBuyCarAlertController::Initialize(int _price) {
    priceGold = _price;
    if (auto* view = price.Get())
        view->UpdateWith(DataModel::Constants::ResourceItem(std::string(DataModel::Constants::ResourceIdConstants::GOLD), _price));
}
