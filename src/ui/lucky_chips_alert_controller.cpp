/** @file lucky_chips_alert_controller.cpp The lucky-chips alert's amounts. */
#include "ui/lucky_chips_alert_controller.h"

#include <charconv>
#include <cmath>

#include "config/configurations.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "state/global_data.h"

double LuckyChipsAlertController::ChipPrice() {
    std::string price;
    if (const auto& config = GlobalData::Configurations)
        if (auto it = config->Resources_dic.find("lucky_chip"); it != config->Resources_dic.end() && it->second)
            price = it->second->price;
    const auto first = price.find(':');
    if (first == std::string::npos) return kDefaultChipPrice;
    const auto end = price.find(':', first + 1);
    const std::string field =
        price.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    double value = 0;
    auto [last, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || last != field.data() + field.size() || field.empty() || value < 0)
        return kDefaultChipPrice;
    return value;
}

void LuckyChipsAlertController::Initialize(int _needChips) {
    needChips = _needChips;
    goldPrice = static_cast<int>(std::ceil(needChips * ChipPrice()));
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<LuckyChipsAlertContext>()) {
            context->NeedChips = needChips;
            context->GoldPrice = goldPrice;
        }
}
